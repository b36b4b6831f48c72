// The one way a control reports a user's action to its owner: a handler slot that the owner
// connects and disconnects as the screen's state changes. A slot holds at most one function,
// so connecting twice still acts once (the later function replaces the earlier one), and a
// disconnected control does nothing. Controls call their slots only for what the user did,
// never for values set from code. Each control owns its slots.
#pragma once

#include <functional>
#include <utility>

namespace stage {

template <class... Args> class Handler {
public:
    using Function = std::function<void(Args...)>;

    void connect(Function function) { _function = std::move(function); }
    void disconnect() { _function = nullptr; }
    bool connected() const { return static_cast<bool>(_function); }

    // Calls the connected function, if any. The function may disconnect this slot or destroy
    // the control that owns it: it runs from a copy, and nothing of the slot is touched after.
    void operator()(Args... args) const
    {
        if (!_function)
            return;
        Function call = _function;
        call(std::forward<Args>(args)...);
    }

private:
    Function _function;
};

} // namespace stage
