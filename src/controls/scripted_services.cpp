#include "controls/scripted_services.h"

namespace vt {

MsgAnswer ScriptedServices::messageBox(const std::string& title, const std::string& text,
                                       MsgIcon icon, MsgButtons buttons) {
    MsgAnswer answer = buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    boxes.push_back({title, text, icon, buttons, answer});
    return answer;
}

std::optional<std::string> ScriptedServices::openFileName(const std::string&) {
    if (openResults.empty()) return std::nullopt;
    auto result = openResults.front();
    openResults.pop_front();
    return result;
}

std::optional<std::string> ScriptedServices::saveFileName(const std::string&, const std::string&) {
    if (saveResults.empty()) return std::nullopt;
    auto result = saveResults.front();
    saveResults.pop_front();
    return result;
}

}  // namespace vt
