// Session files as they may be found on a disk: missing, empty, cut short,
// binary, another program's, from a later version, or holding keys and
// values this window cannot use. Loading and restoring each never throws,
// shows no box and does exactly what restoring its valid part does.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "controls/scripted_services.h"
#include "hostile_sweep.h"
#include "window/form1.h"
#include "workbench/session.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using workbench::Session;

constexpr const char* kHeader = "[voltana]\nformat=1\n[controls]\n";

struct DamagedFile {
    const char* name;
    std::optional<std::string> content;            // nothing: no file at all
    std::map<std::string, std::string> validPart;  // what restoring it changes
};

// Bytes no text holds, the same on every run.
std::string junk(size_t size) {
    std::string bytes(size, '\0');
    unsigned state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245 + 12345;
        byte = static_cast<char>(state >> 16);
    }
    return bytes;
}

const std::vector<DamagedFile>& damagedFiles() {
    static const std::vector<DamagedFile> files = {
        {"missing", std::nullopt, {}},
        {"empty", "", {}},
        {"header only", "[voltana]\nformat=1\n", {}},
        {"cut short in a line", kHeader + "Edit7=30\nEdit6=22"s, {{"Edit7", "30"}}},
        {"cut short in an escape", kHeader + "Edit7=30\nEdit6=2\\"s, {{"Edit7", "30"}}},
        {"binary", junk(4096), {}},
        {"binary after a valid part", kHeader + "Edit7=30\n"s + junk(4096), {{"Edit7", "30"}}},
        {"another program's", "[General]\nEdit7=99\n[controls]\nEdit6=5\n", {}},
        {"unknown keys",
         kHeader + "NoSuchControl=5\nLabel95=R = 1\nEdit7=30\n=4\n"s,
         {{"Edit7", "30"}}},
        {"values of the wrong kind",
         kHeader + "CheckBox3=maybe\nTrackBar1=abc\nTrackBar2=+5\nPageControl1=1.0\nComboBox2=two\n"
                   "UpDown1=0x3\nRadioButton2=yes\nsgrk=470\nImage16=\nButton1=1\n"s,
         {}},
        {"values out of range",
         kHeader + "TrackBar1=99\nComboBox2=77\nComboBox4=-1\nPageControl1=9\nPageControl7=-1\n"
                   "UpDown1=1000\ncbtr_mos=NO SUCH TYPE\nsgrk=\nImage16=Edit999\nCheckBox3=2\n"
                   "TrackBar3=99999999999\n"s,
         {}},
        {"a read-only result", kHeader + "Edit8=5\nEdit7=30\n"s, {{"Edit7", "30"}}},
        {"a line of broken UTF-8", kHeader + "Edit7=\xC3\x28\nEdit6=22\n"s, {{"Edit6", "22"}}},
        {"a bad escape", kHeader + "Edit7=3\\q\nEdit6=22\n"s, {{"Edit6", "22"}}},
        {"an absurdly long value", kHeader + "Edit7="s + std::string(1'000'000, '7') + "\n", {}},
        {"CR LF line ends",
         "[voltana]\r\nformat=1\r\n[controls]\r\nEdit7=30\r\n",
         {{"Edit7", "30"}}},
        {"a later version",
         "[voltana]\nformat=7\nfeature=x\n[window]\nleft=10\ntop=20\nmaximised=1\n"
         "[controls]\nEdit7=30\nFutureControl=1\n[tabs]\nPageControl1=2\n",
         {{"Edit7", "30"}}},
    };
    return files;
}

class DamagedSessionFile : public ::testing::TestWithParam<DamagedFile> {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("voltana_session_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_P(DamagedSessionFile, RestoresItsValidPartOnly) {
    const DamagedFile& file = GetParam();
    const fs::path path = folder_ / "session.ini";
    if (file.content) std::ofstream(path, std::ios::binary) << *file.content;

    ScriptedServices services;
    const auto window = createMainWindow(services);
    Session expected = workbench::captureSession(*window);
    for (auto& [name, value] : expected.values)
        if (file.validPart.count(name)) value = file.validPart.at(name);

    EXPECT_NO_THROW(workbench::restoreSession(*window, workbench::loadSession(path.string())));
    EXPECT_TRUE(services.boxes.empty()) << services.boxes.front().text;
    EXPECT_EQ(workbench::captureSession(*window).values, expected.values);

    // Everything the user sees is what restoring the valid part alone shows.
    ScriptedServices referenceServices;
    const auto reference = createMainWindow(referenceServices);
    workbench::restoreSession(*reference, {{file.validPart.begin(), file.validPart.end()}, {}});
    EXPECT_EQ(hostile::differences(hostile::readPage(*reference, *reference),
                                   hostile::readPage(*window, *window)),
              "");
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSessionFile, ::testing::ValuesIn(damagedFiles()),
                         [](const ::testing::TestParamInfo<DamagedFile>& info) {
                             std::string name;
                             for (char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
}  // namespace vt
