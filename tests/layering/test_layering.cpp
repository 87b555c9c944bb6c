// The folders of src/ are layers with the window on top: this checks every include against them.
// Folders, top down: app; pages/<page>; resources; widgets; link; image; core.
// - Only src/app includes src/app; a page or window class (main_window.h, page_*.h, window_*.h) is
//   included only from its own folder and src/app.
// - core includes only core; image only core and image; link only core, image and link; widgets
//   only core and widgets; resources only core, widgets and resources.
// - The model (core, image, link and the pages' value files: *_values.*, routing_grid.*,
//   switch_functions.*) includes no header of Qt's Gui or Widgets modules, in any spelling, and
//   declares none of their classes ahead; value files include only the model and other value files.
// - No include is relative.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <set>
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

const std::set<std::string> kModelFolders = {"core", "image", "link"};

// Who may include whom; a folder not named here (app, pages) is bound by the other rules only.
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"core", {"core"}},
    {"image", {"core", "image"}},
    {"link", {"core", "image", "link"}},
    {"widgets", {"core", "widgets"}},
    {"resources", {"core", "widgets", "resources"}},
};
// How a folder that reaches up is named in a fault.
const std::map<std::string, std::string> kReachesUp = {
    {"core", "core reaches up"},     {"image", "image reaches up"},       {"link", "link reaches up"},
    {"widgets", "widgets reach up"}, {"resources", "resources reach up"},
};

bool isValueFile(const std::string& rel)
{
    static const std::regex valueName(R"((.*_values|routing_grid|switch_functions)\.(h|cpp))");
    return topOf(rel) == "pages" && std::regex_match(nameOf(rel), valueName);
}

bool inModel(const std::string& rel) { return kModelFolders.count(topOf(rel)) > 0 || isValueFile(rel); }

// A header of Qt's Gui or Widgets modules: by its module folder (<QtWidgets/QWidget>, <QtGui>),
// or by a class name that one of those modules' header folders holds. Without those folders, a
// list of the usual names stands in.
bool isGuiHeader(const std::string& name, const std::vector<fs::path>& guiHeaderDirs)
{
    static const std::set<std::string> guiModules = {"QtGui", "QtWidgets", "QtOpenGLWidgets", "QtPrintSupport"};
    if (guiModules.count(name.substr(0, name.find('/'))))
        return true;
    static const std::regex className("Q[A-Za-z]+");
    if (!std::regex_match(name, className))
        return false;
    bool anyDir = false;
    for (const fs::path& dir : guiHeaderDirs) {
        if (!fs::is_directory(dir))
            continue;
        anyDir = true;
        if (fs::exists(dir / name))
            return true;
    }
    if (anyDir)
        return false;
    static const std::regex usual(
        "Q(Widget|ComboBox|Label|PushButton|AbstractButton|Dialog|ListWidget|LineEdit|ProgressBar|Slider|"
        "MessageBox|FileDialog|CheckBox|Painter|MouseEvent|KeyEvent|Application|GuiApplication|MainWindow|"
        "Frame|StyleFactory|Style|Icon|Pixmap|Image|Color|Font|Palette|Validator|Brush|Pen|Screen)");
    return std::regex_match(name, usual);
}

// Every include of the tree under root that breaks the layering, one line each.
std::vector<std::string> layeringFaults(const fs::path& root, const std::vector<fs::path>& guiHeaderDirs)
{
    static const std::regex projectInclude(R"re(^\s*#\s*include\s+"([^"]+)")re");
    static const std::regex systemInclude(R"(^\s*#\s*include\s+<([^>]+)>)");
    static const std::regex windowClass(R"((main_window|page_[a-z_]+|window_[a-z_]+)\.h)");
    static const std::regex forwardDeclaration(R"(^\s*class\s+(Q[A-Za-z]+)\s*;)");

    std::vector<std::string> faults;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        const std::string top = topOf(rel);
        const bool model = inModel(rel);
        std::ifstream file(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(file, line)) {
            if (model && std::regex_search(line, m, forwardDeclaration) && isGuiHeader(m[1].str(), guiHeaderDirs)) {
                faults.push_back(rel + " -> class " + m[1].str() + ": names a widget type");
                continue;
            }
            if (std::regex_search(line, m, systemInclude)) {
                if (model && isGuiHeader(m[1].str(), guiHeaderDirs)) {
                    const char* why = isValueFile(rel) ? "widget code in a value file" : "widget code below the pages";
                    faults.push_back(rel + " -> <" + m[1].str() + ">: " + why);
                }
                continue;
            }
            if (!std::regex_search(line, m, projectInclude))
                continue;
            const std::string target = m[1].str();
            if (target.rfind("../", 0) == 0 || target.rfind("./", 0) == 0) {
                faults.push_back(rel + " -> \"" + target + "\": relative include");
                continue;
            }
            if (!fs::exists(root / target))
                continue;
            const std::string targetTop = topOf(target);
            const auto allowed = kAllowed.find(top);
            std::string why;
            if (targetTop == "app" && top != "app")
                why = "reaches the window";
            else if (std::regex_match(nameOf(target), windowClass) && folderOf(target) != folderOf(rel) && top != "app")
                why = "reaches another folder's page or window";
            else if (allowed != kAllowed.end() && !allowed->second.count(targetTop))
                why = kReachesUp.at(top);
            else if (isValueFile(rel) && !inModel(target))
                why = "a value file reaches above the model";
            if (!why.empty())
                faults.push_back(rel + " -> " + target + ": " + why);
        }
    }
    return faults;
}

std::vector<fs::path> guiHeaderDirs() { return {EDITOR_QT_GUI_HEADERS, EDITOR_QT_WIDGETS_HEADERS}; }

std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

std::vector<std::string> sortedFaults(const fs::path& root)
{
    std::vector<std::string> faults = layeringFaults(root, guiHeaderDirs());
    std::sort(faults.begin(), faults.end());
    return faults;
}

// A fixture's tree in a folder of its own under the temp folder, so that two runs at once never
// share one; gone at the end of the test, a failed assertion included.
class FixtureTree {
public:
    FixtureTree()
    {
        std::random_device seed;
        std::mt19937_64 draw(seed());
        do
            root_ = fs::temp_directory_path() / ("layering_" + std::to_string(draw()));
        while (!fs::create_directory(root_));
    }
    ~FixtureTree()
    {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    FixtureTree(const FixtureTree&) = delete;
    FixtureTree& operator=(const FixtureTree&) = delete;

    fs::path src() const { return root_ / "src"; }

    // One file of the fixture's src/.
    void write(const std::string& rel, const std::string& text) const
    {
        fs::create_directories((src() / rel).parent_path());
        std::ofstream(src() / rel) << text;
    }

    std::vector<std::string> faults() const { return sortedFaults(src()); }

private:
    fs::path root_;
};

} // namespace

TEST(Layering, NoIncludeRunsUpOrSideways)
{
    const fs::path root(EDITOR_SOURCE_DIR);
    ASSERT_TRUE(fs::exists(root / "app" / "main_window.h")) << root;
    const std::vector<std::string> faults = layeringFaults(root, guiHeaderDirs());
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// The check itself, on a small tree with one include of each kind it must refuse.
TEST(Layering, EachKindOfFaultIsFound)
{
    const FixtureTree tree;
    const auto write = [&tree](const std::string& rel, const std::string& text) { tree.write(rel, text); };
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

    const std::vector<std::string> faults = tree.faults();
    const std::vector<std::string> expected = {
        "core/status.cpp -> pages/preset/preset_values.h: core reaches up",
        "image/viewer.h -> <QWidget>: widget code below the pages",
        "link/transfer.cpp -> <QLabel>: widget code below the pages",
        "pages/global/page_global.cpp -> app/main_window.h: reaches the window",
        "pages/global/page_global.cpp -> pages/preset/page_preset.h: reaches another folder's page or window",
        "resources/art.cpp -> pages/preset/preset_values.h: resources reach up",
    };
    EXPECT_EQ(faults, expected);
}

// The model's own rules: the widget helpers' folder, GUI headers in every spelling, value files
// that stay in the model, relative includes.
TEST(Layering, ModelAndWidgetFaultsAreFound)
{
    const FixtureTree tree;
    const auto write = [&tree](const std::string& rel, const std::string& text) { tree.write(rel, text); };
    write("core/module1.h", "#include <QString>\n#include <QTimer>\n#include <QtCore/QList>\nclass QString;\n"
                            "class QComboBox;\nclass MidiStream;\n");
    write("core/bits.h", "");
    write("link/sysex.h", "");
    write("widgets/look.h", "#include <QColor>\n#include \"core/module1.h\"\n#include \"widgets/shapes.h\"\n");
    write("widgets/shapes.h", "#include \"resources/pictures.h\"\n#include \"pages/preset/preset_values.h\"\n");
    write("resources/pictures.h", "#include \"widgets/look.h\"\n#include \"core/bits.h\"\n");
    write("core/status_line.cpp", "#include <QtWidgets/QWidget>\n#include <QtWidgets>\n#include <QtGui/QColor>\n"
                                  "#include <QColor>\n");
    write("image/data_image.cpp", "#include \"link/sysex.h\"\n#include \"../core/bits.h\"\n");
    write("pages/preset/preset_values.h", "#include \"core/bits.h\"\n#include \"pages/global/global_values.h\"\n"
                                          "#include <QPainter>\n");
    write("pages/preset/routing_grid.cpp", "#include \"widgets/look.h\"\n#include \"pages/preset/page_preset.h\"\n");
    write("pages/preset/page_preset.h", "#include \"widgets/look.h\"\n#include \"./preset_values.h\"\n");
    write("pages/global/global_values.h", "#include \"link/sysex.h\"\n");
    write("pages/switch/switch_functions.cpp", "#include \"resources/pictures.h\"\n");

    const std::vector<std::string> faults = tree.faults();
    const std::vector<std::string> expected = {
        "core/module1.h -> class QComboBox: names a widget type",
        "core/status_line.cpp -> <QColor>: widget code below the pages",
        "core/status_line.cpp -> <QtGui/QColor>: widget code below the pages",
        "core/status_line.cpp -> <QtWidgets/QWidget>: widget code below the pages",
        "core/status_line.cpp -> <QtWidgets>: widget code below the pages",
        "image/data_image.cpp -> \"../core/bits.h\": relative include",
        "image/data_image.cpp -> link/sysex.h: image reaches up",
        "pages/preset/page_preset.h -> \"./preset_values.h\": relative include",
        "pages/preset/preset_values.h -> <QPainter>: widget code in a value file",
        "pages/preset/routing_grid.cpp -> pages/preset/page_preset.h: a value file reaches above the model",
        "pages/preset/routing_grid.cpp -> widgets/look.h: a value file reaches above the model",
        "pages/switch/switch_functions.cpp -> resources/pictures.h: a value file reaches above the model",
        "widgets/shapes.h -> pages/preset/preset_values.h: widgets reach up",
        "widgets/shapes.h -> resources/pictures.h: widgets reach up",
    };
    EXPECT_EQ(faults, expected);
}
