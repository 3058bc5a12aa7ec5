// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stored_strategies.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace trevolin {

namespace {

// Finds the next guess of a precomputed strategy by replaying the game so far against it. decoded
// unpacks a table's twelve-bit guesses into a Tree on first use and keeps it for later calls.
// stored_guess then walks down from the root along the answers on the board, narrowing the set of
// codes that still fit. Both narrow their sets with part_of, so the walk meets the same sets in
// the same order as the decoding did.
int guess_at(const StrategyTable& table, std::size_t i) {
    const std::uint8_t* bytes = table.guesses + i / 2 * 3;
    return i % 2 == 0 ? bytes[0] << 4 | bytes[1] >> 4 : (bytes[1] & 0xF) << 8 | bytes[2];
}

// A node's children: the answers that leave a node that stores a guess.
struct Node {
    int guess = 0;
    // Pairs an answer with an index into Tree::nodes. Answers that leave fewer than three codes
    // have no entry.
    std::vector<std::pair<Score, int>> children;
};

struct Tree {
    std::vector<Code> codes;
    std::vector<Node> nodes;
};

std::vector<int> part_of(const std::vector<Code>& codes, const std::vector<int>& set, Code guess,
                         Score answer, int length) {
    std::vector<int> part;
    for (const int code : set) {
        if (score_guess(guess, codes[code], length) == answer) {
            part.push_back(code);
        }
    }
    return part;
}

// The table holds no answers: a node's children are the parts of its codes, which the decoder
// works out as the tool did.
int decode(const StrategyTable& table, Tree& tree, const std::vector<int>& set, std::size_t& next) {
    // An index, not a reference: the recursive calls append to nodes and may move its elements.
    const int index = static_cast<int>(tree.nodes.size());
    tree.nodes.push_back({guess_at(table, next++), {}});
    const Code guess = tree.codes[tree.nodes[index].guess];
    std::array<int, 64> sizes{};
    for (const int code : set) {
        ++sizes[score_guess(guess, tree.codes[code], table.length)];
    }
    // Ascending answers match the order in which the table lists children. Since next is shared by
    // the whole recursion, any other order would give guesses to the wrong nodes. The winning
    // answer is left out, as nothing remains to be guessed after it.
    for (int answer = 0; answer < winning_score(table.length); ++answer) {
        if (node_stores_guess(sizes[answer])) {
            const auto score = static_cast<Score>(answer);
            const int child =
                decode(table, tree, part_of(tree.codes, set, guess, score, table.length), next);
            tree.nodes[index].children.emplace_back(score, child);
        }
    }
    return index;
}

const Tree& decoded(const StrategyTable& table) {
    static std::mutex mutex;
    static std::map<const StrategyTable*, std::unique_ptr<Tree>> trees;
    // Held through the decoding, so a second caller waits for the finished tree. The returned
    // reference stays good after the lock is released, because trees are not changed or erased
    // once decoded.
    const std::lock_guard lock(mutex);
    std::unique_ptr<Tree>& tree = trees[&table];
    if (!tree) {
        tree = std::make_unique<Tree>();
        tree->codes = all_codes(table.length, table.colours);
        std::vector<int> everything(tree->codes.size());
        for (std::size_t i = 0; i < everything.size(); ++i) {
            everything[i] = static_cast<int>(i);
        }
        std::size_t next = 0;
        decode(table, *tree, everything, next);
    }
    return *tree;
}

}  // namespace

const StrategyTable* stored_strategy(int length, int colours) {
    for (const StrategyTable& table : strategy_tables()) {
        if (table.length == length && table.colours == colours) {
            return &table;
        }
    }
    return nullptr;
}

Code stored_first_guess(const StrategyTable& table) {
    Code code{};
    // The index's digits in base C, position 1 most significant, as all_codes orders them.
    for (int p = table.length - 1, index = guess_at(table, 0); p >= 0; --p) {
        // Takes the least significant digit first, filling the code from its end. With 3 positions
        // and 4 colours, index 6 gives 6 % 4 + 1 = 3, then 1 % 4 + 1 = 2, then 1: the code 1 2 3.
        code[p] = static_cast<std::uint8_t>(1 + index % table.colours);
        index /= table.colours;
    }
    return code;
}

std::optional<Code> stored_guess(const SearchInput& input) {
    const StrategyTable* table = stored_strategy(input.length, input.colours);
    if (table == nullptr) {
        return std::nullopt;
    }
    const Tree& tree = decoded(*table);
    std::vector<int> set(tree.codes.size());
    for (std::size_t i = 0; i < set.size(); ++i) {
        set[i] = static_cast<int>(i);
    }
    int node = 0;
    for (int i = 1; i <= input.guess_count; ++i) {
        // node is current only while the set holds three codes or more; for a smaller set the
        // guess is its first code.
        const Code expected = node_stores_guess(set.size()) ? tree.codes[tree.nodes[node].guess]
                                                            : tree.codes[set.front()];
        const Score answer = (*input.scores)[i];
        if ((*input.history)[i] != expected) {
            return std::nullopt;
        }
        set = part_of(tree.codes, set, expected, answer, input.length);
        if (set.empty()) {
            return std::nullopt;
        }
        if (node_stores_guess(set.size())) {
            const auto& children = tree.nodes[node].children;
            const auto child = std::find_if(children.begin(), children.end(),
                                            [&](const auto& c) { return c.first == answer; });
            // A child exists here: decode added one for each answer short of the win that leaves
            // three codes or more, and a win leaves at most one code.
            node = child->second;
        }
    }
    return node_stores_guess(set.size()) ? tree.codes[tree.nodes[node].guess]
                                         : tree.codes[set.front()];
}

}  // namespace trevolin
