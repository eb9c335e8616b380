// The window model's root: it owns every control, finds them by name, keeps
// the list of controls changed since the view last looked, and runs user
// events through one dispatcher that turns an escaping failure into the
// application's error box.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/control.h"
#include "controls/message_error.h"
#include "controls/services.h"

namespace vt {

// The error box appends a "." when the message's last byte sorts after "."
// (letters and digits do; "!", ")" or a blank do not). A NUL byte in the
// message (it may quote what the user typed) shows as kShownNul: plain ASCII
// that every window font has, where a NUL would end or vanish from the text.
inline constexpr std::string_view kShownNul = "\\0";
std::string errorBoxText(const std::string& message);

class Form : public Control {
public:
    Form(std::string name, Services& services);
    ~Form() override;

    // Creates a control owned by this form. An empty name gets a generated
    // one ("_Label12") for the static texts and pictures no code refers to.
    template <class T, class... Args>
    T& add(const std::string& name, Control& parent, const Rect& bounds, Args&&... args) {
        auto control = std::unique_ptr<T>(
            new T(this, &parent, uniqueName(name, T::kKind), std::forward<Args>(args)...));
        T& ref = *control;
        ref.setBounds(bounds);
        adopt(std::move(control));
        return ref;
    }

    Control* find(const std::string& name) const;
    template <class T>
    T& get(const std::string& name) const {
        Control* c = find(name);
        if (!c || c->kind() != T::kKind)
            throw std::logic_error("no " + std::string(kindName(T::kKind)) + " named " + name);
        return static_cast<T&>(*c);
    }
    const std::vector<Control*>& controls() const { return order_; }

    Services& services() const { return *services_; }
    // Puts SERVICES in place of the current ones and returns those. Work that
    // must show nothing (restoring a session at start) runs with quiet ones.
    Services& replaceServices(Services& services) { return *std::exchange(services_, &services); }

    // The title of the application's error box; the program's window sets it.
    const std::string& applicationTitle() const { return applicationTitle_; }
    void setApplicationTitle(std::string title) { applicationTitle_ = std::move(title); }

    // Runs when the user closes the window (the form's OnClose).
    std::function<void()> onClose;

    // While loading, setting texts and positions runs no handler (the form is
    // being built from its description).
    bool loading() const { return loading_; }
    void setLoading(bool loading) { loading_ = loading; }

    // Runs one user event. A failure escaping it is shown in the error box and
    // the program goes on.
    void dispatch(const std::function<void()>& event);

    void markDirty(Control& control);
    // The controls changed since the last call, in the order they changed.
    std::vector<Control*> takeDirty();

    void requestFocus(Control& control) { focusRequest_ = &control; }
    Control* takeFocusRequest() { return std::exchange(focusRequest_, nullptr); }

    static constexpr ControlKind kKind = ControlKind::Form;

private:
    std::string uniqueName(const std::string& name, ControlKind kind);
    void adopt(std::unique_ptr<Control> control);

    Services* services_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> order_;
    std::map<std::string, Control*> byName_;
    std::vector<Control*> dirty_;
    std::string applicationTitle_;
    Control* focusRequest_ = nullptr;
    bool loading_ = false;
    int generated_ = 0;
};

}  // namespace vt
