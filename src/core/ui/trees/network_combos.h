#pragma once

#include "core/trees/network.h"

#include <QObject>

#include <array>
#include <memory>

class NetworkTree;
class QComboBox;
class QFormLayout;

/// Five combo boxes, region to sub-division, that together name one node of a network. Each lists the children of
/// the choice above it and is enabled when it has items. The boxes belong to the parent, which lays them out.
class NetworkCombos : public QObject
{
    Q_OBJECT

public:
    explicit NetworkCombos(QWidget* parent);

    QComboBox* box(NetworkLevel level) const { return m_boxes[depthOf(level) - 1]; }
    /// "Область", "Група" and so on.
    static QString caption(NetworkLevel level);
    /// Adds a row with its caption for each box.
    void addTo(QFormLayout& layout) const;

    /// Keeps the boxes and the tree's current node in step, both ways.
    void follow(NetworkTree& tree);

    /// Keeps the choice where the new network has it, and otherwise goes to the root.
    void setNetwork(std::shared_ptr<const Network> network);
    /// Shows the path of the key, or the root when the network lacks it. Emits nothing.
    void UpdateLPZ_Filters(const NetworkKey& key);
    /// The node that the boxes name; the root when nothing is chosen.
    const NetworkPlace& place() const { return m_place; }

signals:
    /// The user has chosen an item.
    void chosen(const NetworkKey& key);

private:
    void showNode(int node);
    void fill(NetworkLevel level, int parent, int row);

    std::shared_ptr<const Network> m_network = std::make_shared<Network>();
    NetworkPlace m_place;
    std::array<QComboBox*, NetworkLevelCount - 1> m_boxes;
    /// The node whose children each box lists.
    std::array<int, NetworkLevelCount - 1> m_listedParents;
};
