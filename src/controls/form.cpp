#include "controls/form.h"

namespace vt {

std::string errorBoxText(const std::string& message) {
    std::string shown;
    size_t start = 0;
    for (size_t nul = message.find('\0'); nul != std::string::npos;
         nul = message.find('\0', start)) {
        shown.append(message, start, nul - start).append(kShownNul);
        start = nul + 1;
    }
    shown.append(message, start);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') shown += '.';
    return shown;
}

Form::Form(std::string name, Services& services)
    : Control(ControlKind::Form, this, nullptr, std::move(name)), services_(&services) {
    byName_[this->name()] = this;
    order_.push_back(this);
}

Form::~Form() {
    // Children go first, in reverse order of creation.
    while (!owned_.empty()) owned_.pop_back();
}

std::string Form::uniqueName(const std::string& name, ControlKind kind) {
    if (!name.empty()) {
        if (byName_.count(name)) throw std::logic_error("duplicate control name " + name);
        return name;
    }
    std::string generated;
    do {
        // Built piece by piece: GCC 12 warns (-Wrestrict) about "_" + string.
        generated.clear();
        generated += '_';
        generated += kindName(kind);
        generated += std::to_string(++generated_);
    } while (byName_.count(generated));
    return generated;
}

void Form::adopt(std::unique_ptr<Control> control) {
    byName_[control->name()] = control.get();
    order_.push_back(control.get());
    owned_.push_back(std::move(control));
}

Control* Form::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void Form::dispatch(const std::function<void()>& event) {
    try {
        event();
    } catch (const MessageError& failure) {
        services_->messageBox(applicationTitle_, errorBoxText(failure.message()), MsgIcon::Error,
                              MsgButtons::Ok);
    } catch (const std::exception& failure) {
        services_->messageBox(applicationTitle_, errorBoxText(failure.what()), MsgIcon::Error,
                              MsgButtons::Ok);
    } catch (...) {
        services_->messageBox(applicationTitle_, errorBoxText("Unknown failure"), MsgIcon::Error,
                              MsgButtons::Ok);
    }
}

void Form::markDirty(Control& control) {
    if (control.queuedAsDirty_) return;
    control.queuedAsDirty_ = true;
    dirty_.push_back(&control);
}

std::vector<Control*> Form::takeDirty() {
    std::vector<Control*> result;
    result.swap(dirty_);
    for (Control* c : result) c->queuedAsDirty_ = false;
    return result;
}

}  // namespace vt
