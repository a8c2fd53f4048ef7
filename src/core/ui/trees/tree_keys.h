#pragma once

class FormsTree;
class NetworkTree;
class QSpinBox;
class SectionsTree;

/// Stores, despite its name, the current nodes and the year in the shared keys, after moving the old values to their
/// twins.
/// The keys of a control that is null stay as they are.
void GetKeys(const FormsTree* forms, const SectionsTree* sections, const NetworkTree* network, const QSpinBox* year);
