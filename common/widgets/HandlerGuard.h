#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace common {

// Where a command's failure goes: a message the user reads, or the log for
// failures the user need not hear of.
using FailureReport = std::function<void(const QString& message)>;

// Writes the failure to the program's log and shows nothing: for the work
// whose failure leaves things as they were, such as a timer's tick.
void LogFailure(const QString& message);

// Runs `work`, and hands whatever it throws to `report` instead of letting
// it unwind into Qt's event loop, which is not built to carry exceptions
// and ends the program. Returns whether the work finished.
bool RunGuarded(const FailureReport& report, const std::function<void()>& work) noexcept;

namespace detail {

// Calls `handler` with as many of the leading `arguments` as it takes, as Qt
// does for a slot that takes fewer arguments than its signal gives.
template <typename Handler, typename Arguments, std::size_t... Index>
void CallWithLeading(Handler& handler, Arguments& arguments, std::index_sequence<Index...>) {
    if constexpr (std::is_invocable_v<Handler&, std::tuple_element_t<Index, Arguments>...>)
        std::invoke(handler, std::get<Index>(arguments)...);
    else
        CallWithLeading(handler, arguments, std::make_index_sequence<sizeof...(Index) - 1>());
}

} // namespace detail

// `handler` made fit to be connected to a signal, a timer or an action:
// it takes the leading arguments of the signal it needs, and its failures go
// to `report`.
template <typename Handler> auto Guarded(FailureReport report, Handler handler) {
    return [report = std::move(report),
            handler = std::move(handler)](auto&&... arguments) mutable -> void {
        RunGuarded(report, [&] {
            std::tuple<decltype(arguments)&...> given(arguments...);
            detail::CallWithLeading(handler, given,
                                    std::make_index_sequence<sizeof...(arguments)>());
        });
    };
}

} // namespace common
