#pragma once

#include "summaries/summary_nodes.h"

#include <QWidget>

class NetworkTree;
class QComboBox;
class QLabel;

namespace summaries {

/// The summary level, the data level and, when the two are equal, the node that gets the sums. It gives a facility
/// tree the ticking rules that go with them. The levels are kept in the main settings file.
class LevelChooser : public QWidget
{
    Q_OBJECT

public:
    explicit LevelChooser(NetworkTree& tree, QWidget* parent = nullptr);

    /// Lists the levels that the installation has.
    void fillLevels();
    /// Starts the tree's ticks afresh: everything ticked or, on one level, only the first node as the destination.
    void resetTicks();
    /// Throws FileError.
    void saveLevels() const;

    std::vector<SummaryNode> nodes() const;
    QString summaryLevelText() const;
    QString dataLevelText() const;

    /// Makes the tree's current node the destination.
    QAction* const SetSameLevelDstAct;

private:
    NetworkLevel summaryLevel() const;
    NetworkLevel dataLevel() const;
    void cbDstChange();
    void cbSrcChange();
    void DstLPZCmbBxChange();
    void showDestination();

    NetworkTree& m_tree;
    QComboBox* m_summaryLevel;
    QComboBox* m_dataLevel;
    QLabel* m_destinationLabel;
    QComboBox* m_destination;
    /// The nodes that m_destination lists.
    std::vector<int> m_candidates;
};

} // namespace summaries
