#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/types/type.h"

namespace engine {

/// An authored call of an operation. In content it is "Type.Operation", which goes to the nearest component
/// of that type, or {"call": "Type.Operation", "on": reference, "with": argument}. "SetEnabled" works on any
/// component.
class Call {
 public:
  /// `offered` is the type of the value that the caller will pass on, if any; without it "with" is required.
  static Call Read(const Reader& in, const ValueType* offered = nullptr);
  Call Copy(const Remap& remap) const;

  /// Does nothing once the target is gone. `offered` is used when no argument was authored.
  void Invoke(const void* offered = nullptr) const;

 private:
  Ref<Object> target_;
  const OperationInfo* operation_ = nullptr;
  std::shared_ptr<void> argument_;
};

namespace detail {
template <class T>
const T* FirstOf(std::initializer_list<const T*> items) {
  return items.size() > 0 ? *items.begin() : nullptr;
}
}  // namespace detail

/// An event that first makes the calls that were authored for it: one, or a list. They get its first value.
template <class... Args>
class CallList : public Event<Args...> {
 public:
  void Invoke(Args... args) const {
    const CallList snapshot = *this;
    if (snapshot.calls_) {
      for (const Call& call : *snapshot.calls_) call.Invoke(detail::FirstOf<void>({&args...}));
    }
    snapshot.Event<Args...>::Invoke(args...);
  }

  bool HasAuthoredCalls() const { return calls_ && !calls_->empty(); }

 private:
  friend struct Codec<CallList>;
  std::shared_ptr<const std::vector<Call>> calls_;
};

template <>
struct Codec<Call> {
  static void Read(const Reader& in, Call& call) { call = Call::Read(in); }
  static void Write(const Writer& out, const Call&) { out.Null(); }
  static void Copy(const Call& from, Call& to, const Remap& remap) { to = from.Copy(remap); }
};

namespace detail {
using SharedCalls = std::shared_ptr<const std::vector<Call>>;
SharedCalls ReadCalls(const Reader& in, const ValueType* offered = nullptr);
SharedCalls CopyCalls(const SharedCalls& calls, const Remap& remap);
}  // namespace detail

/// A copy has the authored calls, and none of the listeners added by code.
template <class... Args>
struct Codec<CallList<Args...>> {
  using List = CallList<Args...>;
  static void Read(const Reader& in, List& list) {
    list.calls_ =
        detail::ReadCalls(in, detail::FirstOf<ValueType>({&kValueType<std::remove_cvref_t<Args>>...}));
  }
  static void Write(const Writer& out, const List&) { out.Null(); }
  static void Copy(const List& from, List& to, const Remap& remap) {
    to.calls_ = detail::CopyCalls(from.calls_, remap);
  }
};

}  // namespace engine
