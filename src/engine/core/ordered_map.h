/*
 * Keeps the entries in a linked list, which fixes the iteration order, beside a hash index from
 * each key to its place in the list. Insertion goes through `try_emplace` and single removals
 * through `erase`, which update both. Without a usable hash the index is an empty struct, and
 * `find` walks the list instead.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace engine {

/// A map that iterates in the order of insertion, with the standard containers' interface. References and
/// iterators stay valid until their own entry is erased. Keys without a `std::hash` are searched one by one.
template <class K, class V>
class OrderedMap {
  static constexpr bool kTextKeys = std::is_same_v<K, std::string>;
  static constexpr bool kHashed = std::is_default_constructible_v<std::hash<K>>;
  using KeyView = std::conditional_t<kTextKeys, std::string_view, const K&>;

 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) { InsertAll(entries); }
  // The index holds iterators into its own map's list, so a copy cannot take it over. Inserting
  // the entries again builds a fresh one.
  OrderedMap(const OrderedMap& other) { InsertAll(other); }
  // Moving a list keeps its nodes where they are, so the moved index still points at the right
  // entries.
  OrderedMap(OrderedMap&&) noexcept = default;
  // The copy is complete before the move replaces anything, so assigning a map to itself works and
  // a copy that throws leaves this map as it was.
  OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  iterator find(KeyView key) {
    if constexpr (kHashed) {
      const auto found = index_.find(key);
      return found == index_.end() ? end() : found->second;
    } else {
      return std::ranges::find_if(entries_, [&](const value_type& entry) { return entry.first == key; });
    }
  }
  const_iterator find(KeyView key) const { return const_cast<OrderedMap&>(*this).find(key); }
  bool contains(KeyView key) const { return find(key) != end(); }

  V& at(KeyView key) {
    const iterator found = find(key);
    if (found == end()) throw std::out_of_range("The key is not in the map");
    return found->second;
  }
  const V& at(KeyView key) const { return const_cast<OrderedMap&>(*this).at(key); }
  // A missing key is added with a value-initialized `V`, so `++counts[key]` on an `int` map starts
  // from 0.
  V& operator[](KeyView key) { return try_emplace(key).first->second; }

  /// Adds the entry unless the key is there, and says where it is and whether it is new.
  template <class... Arguments>
  std::pair<iterator, bool> try_emplace(KeyView key, Arguments&&... arguments) {
    // When the key exists the arguments are not touched, so a value passed with `std::move` is
    // still the caller's.
    if (const iterator found = find(key); found != end()) return {found, false};
    const iterator added = entries_.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                            std::forward_as_tuple(std::forward<Arguments>(arguments)...));
    // Indexes the key inside the new node, not the caller's `key`, because a text index keeps only
    // a view of it.
    if constexpr (kHashed) index_.emplace(added->first, added);
    return {added, true};
  }

  iterator erase(const_iterator entry) {
    // The index goes first: `entry->first` lives in the node that the next line destroys, and for
    // text the index's own key is a view into it.
    if constexpr (kHashed) index_.erase(entry->first);
    return entries_.erase(entry);
  }
  std::size_t erase(KeyView key) {
    const iterator found = find(key);
    if (found == end()) return 0;
    erase(found);
    return 1;
  }
  void clear() { *this = OrderedMap(); }

  /// Order counts.
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  struct NoIndex {};

  // The first of two equal keys wins: {{"a", 1}, {"a", 2}} leaves "a" at 1.
  void InsertAll(const auto& entries) {
    for (const auto& [key, value] : entries) try_emplace(key, value);
  }

  std::list<value_type> entries_;
  // For text the index's keys are `std::string_view`s into the list's strings, which stay put as
  // long as their node does. Other hashed keys are copied into it.
  std::conditional_t<kHashed, std::unordered_map<std::remove_cvref_t<KeyView>, iterator>, NoIndex> index_;
};

}  // namespace engine
