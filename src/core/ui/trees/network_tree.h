#pragma once

#include "core/trees/network.h"
#include "platform/widgets/check_tree.h"

#include <memory>
#include <optional>

/// The facility network. It has no check boxes until it is given a policy, usually IndependentPolicy.
class NetworkTree : public CheckTree
{
    Q_OBJECT

public:
    enum class Extent {
        Whole,
        /// As far as the installation's data level, own codes and sub-division setting allow.
        Limited,
    };

    explicit NetworkTree(QWidget* parent = nullptr);

    const Network& network() const { return *m_network; }
    std::shared_ptr<const Network> sharedNetwork() const { return m_network; }

    /// Shows the network, keeping the ticks and the view of the nodes that stay.
    void setNetwork(std::shared_ptr<const Network> network);
    /// Reads the network from the database, or throws and stays as it was.
    void FillLPZ_Tree(Extent extent);
    /// Makes the installation's own node current, unless it was so made before and the settings still name it.
    void focusOwnNode();
    /// Makes the node current, when there is one.
    void FocusLPZ_Tree(const NetworkKey& key);

    /// The root's key when the tree is empty.
    NetworkKey currentKey() const;
    /// The ticked nodes, or without boxes the current one.
    std::vector<NetworkPlace> chosenPlaces() const;
    /// Ticks these nodes and no others; keys that the tree lacks are ignored.
    void checkKeys(const std::vector<NetworkKey>& keys);

signals:
    void networkChanged();

private:
    std::shared_ptr<const Network> m_network = std::make_shared<Network>();
    std::optional<NetworkKey> m_focusedOwnKey;
};
