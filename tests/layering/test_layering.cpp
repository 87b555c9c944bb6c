// The folders of src/ are layers with the window on top: this checks every include against them.
// Only src/app includes src/app; a page or window class (main_window.h, page_*.h, window_*.h) is
// included only from its own folder and src/app; core includes only core; resources only core
// and resources; src/link and src/image hold no widget, painting or input-event code.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string topOf(const std::string& rel) { return rel.substr(0, rel.find('/')); }
std::string folderOf(const std::string& rel)
{
    const auto slash = rel.rfind('/');
    return slash == std::string::npos ? std::string() : rel.substr(0, slash);
}
std::string nameOf(const std::string& rel) { return rel.substr(rel.rfind('/') + 1); }

// Every include of the tree under root that breaks the layering, one line each.
std::vector<std::string> layeringFaults(const fs::path& root)
{
    static const std::regex projectInclude(R"re(^\s*#\s*include\s+"([^"]+)")re");
    static const std::regex qtInclude(R"(^\s*#\s*include\s+<(Q[A-Za-z]+)>)");
    static const std::regex widgetHeader(
        "^Q(Widget|ComboBox|Label|PushButton|AbstractButton|Dialog|ListWidget|LineEdit|ProgressBar|Slider|"
        "MessageBox|FileDialog|CheckBox|Painter|MouseEvent|KeyEvent|Application|MainWindow|Frame|StyleFactory|"
        "Style|Icon|Pixmap)$");
    static const std::regex windowClass(R"((main_window|page_[a-z_]+|window_[a-z_]+)\.h)");

    std::vector<std::string> faults;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        const std::string top = topOf(rel);
        std::ifstream file(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(file, line)) {
            if (std::regex_search(line, m, qtInclude)) {
                if ((top == "link" || top == "image") && std::regex_match(m[1].str(), widgetHeader))
                    faults.push_back(rel + " -> <" + m[1].str() + ">: widget code below the pages");
                continue;
            }
            if (!std::regex_search(line, m, projectInclude))
                continue;
            const std::string target = m[1].str();
            if (!fs::exists(root / target))
                continue;
            const std::string targetTop = topOf(target);
            std::string why;
            if (targetTop == "app" && top != "app")
                why = "reaches the window";
            else if (std::regex_match(nameOf(target), windowClass) && folderOf(target) != folderOf(rel) && top != "app")
                why = "reaches another folder's page or window";
            else if (top == "core" && targetTop != "core")
                why = "core reaches up";
            else if (top == "resources" && targetTop != "core" && targetTop != "resources")
                why = "resources reach up";
            if (!why.empty())
                faults.push_back(rel + " -> " + target + ": " + why);
        }
    }
    return faults;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

} // namespace

TEST(Layering, NoIncludeRunsUpOrSideways)
{
    const fs::path root(EDITOR_SOURCE_DIR);
    ASSERT_TRUE(fs::exists(root / "app" / "main_window.h")) << root;
    const std::vector<std::string> faults = layeringFaults(root);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// The check itself, on a small tree with one include of each kind it must refuse.
TEST(Layering, EachKindOfFaultIsFound)
{
    const fs::path root = fs::temp_directory_path() / "layering_check_tree";
    fs::remove_all(root);
    const auto write = [&root](const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    };
    write("app/main_window.h", "");
    write("core/module1.h", "");
    write("pages/preset/page_preset.h", "");
    write("pages/preset/preset_values.h", "");
    write("pages/global/page_global.cpp", "#include \"app/main_window.h\"\n#include \"pages/preset/page_preset.h\"\n"
                                          "#include \"pages/preset/preset_values.h\"\n");
    write("core/status.cpp", "#include \"pages/preset/preset_values.h\"\n#include \"core/module1.h\"\n");
    write("link/transfer.cpp", "#include <QLabel>\n#include <QString>\n");
    write("image/viewer.h", "#include <QWidget>\n");
    write("resources/art.cpp", "#include \"pages/preset/preset_values.h\"\n");
    write("app/main.cpp", "#include \"pages/preset/page_preset.h\"\n#include \"app/main_window.h\"\n");

    std::vector<std::string> faults = layeringFaults(root);
    std::sort(faults.begin(), faults.end());
    const std::vector<std::string> expected = {
        "core/status.cpp -> pages/preset/preset_values.h: core reaches up",
        "image/viewer.h -> <QWidget>: widget code below the pages",
        "link/transfer.cpp -> <QLabel>: widget code below the pages",
        "pages/global/page_global.cpp -> app/main_window.h: reaches the window",
        "pages/global/page_global.cpp -> pages/preset/page_preset.h: reaches another folder's page or window",
        "resources/art.cpp -> pages/preset/preset_values.h: resources reach up",
    };
    EXPECT_EQ(faults, expected);
    fs::remove_all(root);
}
