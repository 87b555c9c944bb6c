// The folders of src/ are layers with the window on top: this checks every include against them.
// Folders, top down: app; pages/<page>; resources; widgets; link; image; core.
// - Only src/app includes src/app; a page or window class (main_window.h, page_*.h, window_*.h) is
//   included only from its own folder and src/app.
// - core includes only core; image only core and image; link only core, image and link; widgets
//   only core and widgets; resources only core, widgets and resources.
// - The model (core, image, link and the pages' value files: *_values.*, routing_grid.*,
//   switch_functions.*) holds no Qt Gui or Widgets code: it includes none of their headers, in any
//   spelling, quoted or angled, declares none of their classes and names none of them anywhere in
//   its code (comments and string literals are not code); value files include only the model and
//   other value files.
// - No include is relative.
// The model test programs' files (tests/CMakeLists.txt lists them) and the headers of tests/ they
// include keep the model's rule on GUI code, and only that one.
// An angled include is the project's when the include path (src/; for the test programs tests/,
// then src/) finds it under src/ or tests/, in a ../ form too: it is held to these rules as the
// quoted one is. Any other angled include is a system, Qt or library header.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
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

bool identifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// What is Qt Gui or Widgets code: a header or class of the name of a file in Qt's Gui or Widgets
// header folder (<QWidget>, <qcolor.h>, QComboBox), unless Qt Core's folder holds that name too,
// and any path into one of the GUI modules (<QtWidgets/QWidget>, <QtGui>). Without the folders, a
// list of the usual names stands in.
class GuiNames {
public:
    GuiNames(const std::vector<fs::path>& guiDirs, const fs::path& coreDir)
    {
        for (const fs::path& dir : guiDirs) {
            if (dir.empty() || !fs::is_directory(dir))
                continue;
            found_ = true;
            for (const auto& entry : fs::directory_iterator(dir))
                if (!entry.is_directory())
                    names_.insert(entry.path().filename().string());
        }
        if (!coreDir.empty() && fs::is_directory(coreDir))
            for (const auto& entry : fs::directory_iterator(coreDir))
                names_.erase(entry.path().filename().string());
    }

    bool header(const std::string& name) const
    {
        static const std::set<std::string> guiModules = {"QtGui", "QtWidgets", "QtOpenGLWidgets", "QtPrintSupport"};
        if (guiModules.count(name.substr(0, name.find('/'))))
            return true;
        if (found_)
            return names_.count(name) > 0;
        static const std::regex usualHeader("q(" + kUsual + R"()\.h)", std::regex::icase);
        return className(name) || std::regex_match(name, usualHeader);
    }

    bool className(const std::string& name) const
    {
        if (found_)
            return names_.count(name) > 0 && std::all_of(name.begin(), name.end(), identifierChar);
        static const std::regex usual("Q(" + kUsual + ")");
        return std::regex_match(name, usual);
    }

private:
    inline static const std::string kUsual =
        "Widget|ComboBox|Label|PushButton|AbstractButton|Dialog|ListWidget|LineEdit|ProgressBar|Slider|"
        "MessageBox|FileDialog|CheckBox|Painter|MouseEvent|KeyEvent|Application|GuiApplication|MainWindow|"
        "Frame|StyleFactory|Style|Icon|Pixmap|Image|Color|Font|Palette|Validator|Brush|Pen|Screen";
    bool found_ = false;
    std::set<std::string> names_;
};

const GuiNames& qtGuiNames()
{
    static const GuiNames names({EDITOR_QT_GUI_HEADERS, EDITOR_QT_WIDGETS_HEADERS}, EDITOR_QT_CORE_HEADERS);
    return names;
}

// A file's lines with comments and string and character literals taken out, so that a comment or
// a text may name a widget; an #include keeps its header name.
std::vector<std::string> codeLines(const std::string& text)
{
    static const std::regex include(R"([ \t]*#[ \t]*include[ \t]*("[^"\n]*"|<[^>\n]*>))");
    static const std::set<std::string> rawPrefixes = {"R", "LR", "uR", "UR", "u8R"};
    static const std::set<std::string> prefixes = {"L", "u", "U", "u8"};
    std::vector<std::string> lines(1);
    const auto skipTo = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k)
            if (text[k] == '\n')
                lines.emplace_back();
    };
    std::size_t i = 0;
    bool lineStart = true;
    while (i < text.size()) {
        const char c = text[i];
        std::smatch m;
        if (lineStart && std::regex_search(text.cbegin() + static_cast<std::ptrdiff_t>(i), text.cend(), m, include,
                                           std::regex_constants::match_continuous)) {
            lines.back() += m.str();
            i += static_cast<std::size_t>(m.length());
            lineStart = false;
            continue;
        }
        lineStart = false;
        if (c == '\n') {
            lines.emplace_back();
            lineStart = true;
            ++i;
        } else if (text.compare(i, 2, "//") == 0) {
            std::size_t end = i;
            while (end < text.size() && text[end] != '\n')
                end += text.compare(end, 2, "\\\n") == 0 ? 2 : 1;
            skipTo(i, end);
            i = end;
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t close = text.find("*/", i + 2);
            const std::size_t end = close == std::string::npos ? text.size() : close + 2;
            skipTo(i, end);
            lines.back() += ' ';
            i = end;
        } else if (c == '"' || c == '\'') {
            std::size_t end = i + 1;
            while (end < text.size() && text[end] != c && text[end] != '\n')
                end += text[end] == '\\' && end + 1 < text.size() && text[end + 1] != '\n' ? 2 : 1;
            lines.back() += std::string(2, c);
            i = end < text.size() && text[end] == c ? end + 1 : end;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            // A number, digit separators (1'000) and exponents (1e+5) in it.
            std::size_t end = i + 1;
            while (end < text.size() &&
                   (identifierChar(text[end]) || text[end] == '.' ||
                    (text[end] == '\'' && end + 1 < text.size() && identifierChar(text[end + 1])) ||
                    ((text[end] == '+' || text[end] == '-') && std::strchr("eEpP", text[end - 1]))))
                ++end;
            lines.back() += text.substr(i, end - i);
            i = end;
        } else if (identifierChar(c)) {
            std::size_t end = i;
            while (end < text.size() && identifierChar(text[end]))
                ++end;
            const std::string word = text.substr(i, end - i);
            if (end < text.size() && text[end] == '"' && rawPrefixes.count(word)) {
                // A raw string: R"delimiter( ... )delimiter"
                const std::size_t open = text.find('(', end);
                const std::string close = ")" + text.substr(end + 1, open - end - 1) + "\"";
                const std::size_t found = open == std::string::npos ? open : text.find(close, open);
                const std::size_t stop = found == std::string::npos ? text.size() : found + close.size();
                skipTo(i, stop);
                lines.back() += "\"\"";
                i = stop;
            } else {
                if (!(end < text.size() && (text[end] == '"' || text[end] == '\'') && prefixes.count(word)))
                    lines.back() += word;
                i = end;
            }
        } else {
            lines.back() += c;
            ++i;
        }
    }
    return lines;
}

std::vector<std::string> codeLinesOf(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return codeLines(text.str());
}

struct Include {
    bool quoted;
    std::string target;
};

std::optional<Include> includeOn(const std::string& line)
{
    static const std::regex include(R"re(^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>))re");
    std::smatch m;
    if (!std::regex_search(line, m, include))
        return std::nullopt;
    return m[1].matched ? Include{true, m[1].str()} : Include{false, m[2].str()};
}

// The Qt Gui or Widgets classes a line of code names, each once: a declaration as it is spelled
// ("class QComboBox", "QT_FORWARD_DECLARE_CLASS(QLabel)"), any other mention by the name alone.
std::vector<std::string> guiNamesOn(const std::string& line, const GuiNames& gui)
{
    std::vector<std::string> found;
    if (line.find('Q') == std::string::npos)
        return found;
    static const std::regex declaration(
        R"(\b(class|struct)\s+(Q\w+)|\b(QT_FORWARD_DECLARE_(?:CLASS|STRUCT))\s*\(\s*(Q\w+)\s*\))");
    static const std::regex identifier(R"([A-Za-z_]\w*)");
    std::set<std::string> named;
    for (std::sregex_iterator m(line.begin(), line.end(), declaration), end; m != end; ++m) {
        const bool keyword = (*m)[2].matched;
        const std::string name = keyword ? (*m)[2].str() : (*m)[4].str();
        if (gui.className(name) && named.insert(name).second)
            found.push_back(keyword ? (*m)[1].str() + " " + name : (*m)[3].str() + "(" + name + ")");
    }
    for (std::sregex_iterator m(line.begin(), line.end(), identifier), end; m != end; ++m)
        if (gui.className(m->str()) && named.insert(m->str()).second)
            found.push_back(m->str());
    return found;
}

bool within(const fs::path& path, const fs::path& dir)
{
    const fs::path rel = path.lexically_relative(dir.lexically_normal());
    return !rel.empty() && *rel.begin() != "..";
}

// The file an include names, as the compiler finds it: in the first of the folders that holds it.
std::optional<fs::path> foundIn(const std::vector<fs::path>& dirs, const std::string& target)
{
    for (const fs::path& dir : dirs) {
        const fs::path file = (dir / target).lexically_normal();
        if (fs::is_regular_file(file))
            return file;
    }
    return std::nullopt;
}

// Every include of the tree under root (src/) that breaks the layering, and every Qt Gui or Widgets
// class the model names, one line each. An angled include that src/, the tree's include path,
// finds under src/ or tests/ is the project's, judged as the quoted one; any other angled include
// is a system, Qt or library header, held to the GUI rule alone.
std::vector<std::string> layeringFaults(const fs::path& root, const fs::path& tests, const GuiNames& gui)
{
    static const std::regex windowClass(R"((main_window|page_[a-z_]+|window_[a-z_]+)\.h)");

    std::vector<std::string> faults;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        const std::string top = topOf(rel);
        const bool model = inModel(rel);
        const char* guiWhy = isValueFile(rel) ? "widget code in a value file" : "widget code below the pages";
        for (const std::string& line : codeLinesOf(entry.path())) {
            const std::optional<Include> include = includeOn(line);
            if (!include) {
                if (model)
                    for (const std::string& name : guiNamesOn(line, gui))
                        faults.push_back(rel + " -> " + name + ": names a widget type");
                continue;
            }
            const std::string& target = include->target;
            const std::string spelled = include->quoted ? "\"" + target + "\"" : "<" + target + ">";
            if (!include->quoted) {
                const std::optional<fs::path> file = foundIn({root}, target);
                if (!file || !(within(*file, root) || within(*file, tests))) {
                    if (model && gui.header(target))
                        faults.push_back(rel + " -> " + spelled + ": " + guiWhy);
                    continue;
                }
            }
            if (target.rfind("../", 0) == 0 || target.rfind("./", 0) == 0) {
                faults.push_back(rel + " -> " + spelled + ": relative include");
                continue;
            }
            if (!fs::exists(root / target)) {
                if (model && gui.header(target))
                    faults.push_back(rel + " -> " + spelled + ": " + guiWhy);
                continue;
            }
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

struct ModelTestCheck {
    std::vector<std::string> faults;
    std::set<std::string> files; // every file checked, relative to tests/
};

// The model's rule on GUI code, and no other, over the given files of tests/ and the headers of
// tests/ they include. An include is found as the compiler finds it: a quoted one beside the
// including file first, then on the include path, tests/ and src/; one found under src/ is the
// project's.
ModelTestCheck modelTestFaults(const fs::path& tests, const fs::path& src, const std::vector<std::string>& listed,
                               const GuiNames& gui)
{
    ModelTestCheck check;
    std::vector<std::string> toCheck(listed.rbegin(), listed.rend());
    while (!toCheck.empty()) {
        const std::string rel = toCheck.back();
        toCheck.pop_back();
        if (!check.files.insert(rel).second)
            continue;
        const std::string shown = "tests/" + rel;
        if (!fs::is_regular_file(tests / rel)) {
            check.faults.push_back(shown + ": not found");
            continue;
        }
        for (const std::string& line : codeLinesOf(tests / rel)) {
            const std::optional<Include> include = includeOn(line);
            if (!include) {
                for (const std::string& name : guiNamesOn(line, gui))
                    check.faults.push_back(shown + " -> " + name + ": names a widget type");
                continue;
            }
            const std::string& target = include->target;
            std::vector<fs::path> dirs = {tests, src};
            if (include->quoted)
                dirs.insert(dirs.begin(), tests / folderOf(rel));
            if (const std::optional<fs::path> file = foundIn(dirs, target)) {
                if (within(*file, tests)) {
                    toCheck.push_back(file->lexically_relative(tests.lexically_normal()).generic_string());
                    continue;
                }
                if (within(*file, src))
                    continue;
            }
            if (gui.header(target)) {
                const std::string spelled = include->quoted ? "\"" + target + "\"" : "<" + target + ">";
                check.faults.push_back(shown + " -> " + spelled + ": widget code in a model test");
            }
        }
    }
    return check;
}

// The files of the model test programs, as CMake lists them.
std::vector<std::string> listedModelTests()
{
    std::ifstream list(EDITOR_MODEL_TEST_LIST);
    std::vector<std::string> files;
    for (std::string line; std::getline(list, line);)
        if (!line.empty())
            files.push_back(line);
    return files;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

std::vector<std::string> sorted(std::vector<std::string> lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

// A fixture's tree, src/ and tests/, in a folder of its own under the temp folder, so that two
// runs at once never share one; gone at the end of the test, a failed assertion included.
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
    fs::path tests() const { return root_ / "tests"; }
    const fs::path& root() const { return root_; }

    // One file of the fixture's src/ or tests/.
    void write(const std::string& rel, const std::string& text) const { writeAt(src() / rel, text); }
    void writeTest(const std::string& rel, const std::string& text) const { writeAt(tests() / rel, text); }
    static void writeAt(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    std::vector<std::string> faults(const GuiNames& gui = qtGuiNames()) const
    {
        return sorted(layeringFaults(src(), tests(), gui));
    }

private:
    fs::path root_;
};

} // namespace

TEST(Layering, NoIncludeRunsUpOrSideways)
{
    const fs::path root(EDITOR_SOURCE_DIR);
    ASSERT_TRUE(fs::exists(root / "app" / "main_window.h")) << root;
    const std::vector<std::string> faults = layeringFaults(root, EDITOR_TESTS_DIR, qtGuiNames());
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST(Layering, ModelTestsHoldNoGuiCode)
{
    const std::vector<std::string> listed = listedModelTests();
    ASSERT_EQ(std::count(listed.begin(), listed.end(), "support/model_main.cpp"), 1) << EDITOR_MODEL_TEST_LIST;
    const ModelTestCheck check = modelTestFaults(EDITOR_TESTS_DIR, EDITOR_SOURCE_DIR, listed, qtGuiNames());
    EXPECT_TRUE(check.faults.empty()) << joined(check.faults);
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

// GUI code in the model in the other spellings: quoted includes, declarations by struct, by Qt's
// macros, in a namespace or beside other code, and a class named in the code. Qt Core's classes
// and names in comments and string literals are not faults; GUI files may name what they like.
// The usual names find the same faults as Qt's folders.
TEST(Layering, GuiCodeInTheModelIsFoundInEverySpelling)
{
    const FixtureTree tree;
    tree.write("core/bits.h", "");
    tree.write("core/box_names.h", "#include \"QWidget\"\n#include \"QtWidgets/QComboBox\"\n#include <qcolor.h>\n"
                                   "#include <QObject>\n#include <QString>\n#include \"core/bits.h\" // QFrame\n"
                                   "struct QComboBox;\nQT_FORWARD_DECLARE_CLASS(QLabel)\n"
                                   "QT_FORWARD_DECLARE_STRUCT( QPushButton )\nnamespace ui { class QCheckBox; }\n"
                                   "int rows = 0; class  QSlider; class QObject;\n"
                                   "QWidget* parentOf(QObject* object, const QString& name, QWidget* fallback);\n"
                                   "// the box: a QComboBox of the names, \"QDialog\"\n"
                                   "const char* kHint = \"QLineEdit \\\"QDialog\\\" QFrame\";\n"
                                   "/* QFrame\n   QIcon */ QPixmap* picture = nullptr;\n"
                                   "const auto kRaw = R\"x(QFont \"\n)x\"; QFont* font = nullptr;\n"
                                   "const char kQuote = '\"'; QMainWindow* window = nullptr;\n"
                                   "const int kBig = 1'000; QPainter* painter = nullptr;\n");
    tree.write("pages/preset/preset_values.h", "#include \"QtGui/QPainter\"\nvoid paint(QPainter& painter);\n");
    tree.write("widgets/look.h", "#include <QWidget>\nclass QComboBox;\nQWidget* root();\n");

    const std::vector<std::string> expected = {
        "core/box_names.h -> \"QWidget\": widget code below the pages",
        "core/box_names.h -> \"QtWidgets/QComboBox\": widget code below the pages",
        "core/box_names.h -> <qcolor.h>: widget code below the pages",
        "core/box_names.h -> QFont: names a widget type",
        "core/box_names.h -> QMainWindow: names a widget type",
        "core/box_names.h -> QPainter: names a widget type",
        "core/box_names.h -> QPixmap: names a widget type",
        "core/box_names.h -> QT_FORWARD_DECLARE_CLASS(QLabel): names a widget type",
        "core/box_names.h -> QT_FORWARD_DECLARE_STRUCT(QPushButton): names a widget type",
        "core/box_names.h -> QWidget: names a widget type",
        "core/box_names.h -> class QCheckBox: names a widget type",
        "core/box_names.h -> class QSlider: names a widget type",
        "core/box_names.h -> struct QComboBox: names a widget type",
        "pages/preset/preset_values.h -> \"QtGui/QPainter\": widget code in a value file",
        "pages/preset/preset_values.h -> QPainter: names a widget type",
    };
    EXPECT_EQ(tree.faults(), expected);
    EXPECT_EQ(tree.faults(GuiNames({}, {})), expected);
}

// The model test programs' files and the headers of tests/ they include, beside them or from
// tests/, keep the GUI rule, and only that one; a GUI test's files are not theirs.
TEST(Layering, ModelTestFilesKeepTheGuiRule)
{
    const FixtureTree tree;
    tree.write("core/bits.h", "");
    tree.write("image/data_image.h", "");
    tree.write("pages/preset/routing_grid.h", "");
    tree.writeTest("core/test_bits.cpp", "#include <gtest/gtest.h>\n#include <QWidget>\n#include \"core/bits.h\"\n"
                                         "#include \"image/data_image.h\"\n#include \"../support/helpers.h\"\n"
                                         "// a QComboBox in a comment\n");
    tree.writeTest("support/helpers.h", "class QLabel;\nQLabel* labelFor(int row);\n");
    tree.writeTest("support/model_main.cpp", "#include <QCoreApplication>\n#include <QGuiApplication>\n");
    tree.writeTest("image/test_data_image.cpp", "#include \"image_arrays.h\"\n");
    tree.writeTest("image/image_arrays.h", "#include \"QtGui/QImage\"\n");
    tree.writeTest("preset/test_routing_grid.cpp", "#include \"preset/routing_notation.h\"\n");
    tree.writeTest("preset/routing_notation.h", "#include \"pages/preset/routing_grid.h\"\nstruct QPainter;\n");
    tree.writeTest("preset/test_routing_page.cpp", "#include <QWidget>\n#include \"preset_fixture.h\"\n");
    tree.writeTest("preset/preset_fixture.h", "class QComboBox;\n");

    const ModelTestCheck check = modelTestFaults(
        tree.tests(), tree.src(),
        {"core/test_bits.cpp", "image/test_data_image.cpp", "preset/test_routing_grid.cpp", "support/model_main.cpp"},
        qtGuiNames());
    const std::vector<std::string> expected = {
        "tests/core/test_bits.cpp -> <QWidget>: widget code in a model test",
        "tests/image/image_arrays.h -> \"QtGui/QImage\": widget code in a model test",
        "tests/preset/routing_notation.h -> struct QPainter: names a widget type",
        "tests/support/helpers.h -> QLabel: names a widget type",
        "tests/support/helpers.h -> class QLabel: names a widget type",
        "tests/support/model_main.cpp -> <QGuiApplication>: widget code in a model test",
    };
    EXPECT_EQ(sorted(check.faults), expected);
    const std::set<std::string> checked = {
        "core/test_bits.cpp",        "image/image_arrays.h",         "image/test_data_image.cpp",
        "preset/routing_notation.h", "preset/test_routing_grid.cpp", "support/helpers.h",
        "support/model_main.cpp",
    };
    EXPECT_EQ(check.files, checked);
    EXPECT_TRUE(tree.faults().empty()) << joined(tree.faults());
}

// An angled include that the include path finds in the project is judged as its quoted twin, with
// the same fault (a relative one shown as spelled); one it does not find there is a system, Qt or
// library header, and the project's headers included by the rules pass in either spelling.
TEST(Layering, AngledIncludesOfTheProjectAreJudgedAsQuoted)
{
    struct Twin {
        const char* file;
        const char* target;
        const char* why;
    };
    const Twin twins[] = {
        {"pages/global/page_global.cpp", "app/main_window.h", "reaches the window"},
        {"core/status.cpp", "pages/preset/page_preset.h", "reaches another folder's page or window"},
        {"widgets/look.h", "pages/preset/page_preset.h", "reaches another folder's page or window"},
        {"pages/preset/preset_values.cpp", "pages/preset/routing_draw.h", "a value file reaches above the model"},
        {"image/data_image.cpp", "../src/core/bits.h", "relative include"},
        {"core/status.cpp", "../tests/support/helpers.h", "relative include"},
    };
    for (const Twin& twin : twins)
        for (const bool angled : {false, true}) {
            const FixtureTree tree;
            for (const char* header :
                 {"app/main_window.h", "core/bits.h", "pages/preset/page_preset.h", "pages/preset/routing_draw.h"})
                tree.write(header, "");
            tree.writeTest("support/helpers.h", "");
            const std::string target = twin.target;
            const std::string spelled = angled ? "<" + target + ">" : "\"" + target + "\"";
            tree.write(twin.file, "#include " + spelled + "\n");
            const std::string why = twin.why;
            const std::vector<std::string> expected = {std::string(twin.file) + " -> " +
                                                       (why == "relative include" ? spelled : target) + ": " + why};
            EXPECT_EQ(tree.faults(), expected) << spelled;
        }

    const FixtureTree tree;
    tree.write("core/bits.h", "");
    tree.write("app/main_window.h", "");
    tree.write("pages/preset/page_preset.h", "");
    tree.write("image/data_image.cpp", "#include <core/bits.h>\n#include \"core/bits.h\"\n#include <vector>\n"
                                       "#include <QString>\n#include <gtest/gtest.h>\n");
    tree.write("app/main.cpp", "#include <app/main_window.h>\n#include <pages/preset/page_preset.h>\n");
    EXPECT_TRUE(tree.faults().empty()) << joined(tree.faults());
}

// A model test file's angled include of a header of tests/ is followed as the quoted one is, in
// the programs' include path (tests/, then src/): the header keeps the GUI rule.
TEST(Layering, AngledIncludesOfTestHeadersAreFollowed)
{
    for (const char* target : {"support/helpers.h", "../tests/support/helpers.h"})
        for (const bool angled : {false, true}) {
            const FixtureTree tree;
            tree.write("core/bits.h", "");
            tree.writeTest("support/helpers.h", "class QLabel;\n");
            const std::string spelled = angled ? "<" + std::string(target) + ">" : "\"" + std::string(target) + "\"";
            tree.writeTest("core/test_bits.cpp", "#include <gtest/gtest.h>\n#include <QCoreApplication>\n"
                                                 "#include <core/bits.h>\n#include " +
                                                     spelled + "\n");
            const ModelTestCheck check =
                modelTestFaults(tree.tests(), tree.src(), {"core/test_bits.cpp"}, qtGuiNames());
            const std::vector<std::string> expected = {"tests/support/helpers.h -> class QLabel: names a widget type"};
            EXPECT_EQ(sorted(check.faults), expected) << spelled;
            const std::set<std::string> checked = {"core/test_bits.cpp", "support/helpers.h"};
            EXPECT_EQ(check.files, checked) << spelled;
        }
}

// Qt's folders decide what is GUI code, a name Qt Core holds too staying Core; without them the
// usual names stand in.
TEST(Layering, QtFoldersDecideWhatIsGui)
{
    const FixtureTree tree;
    const fs::path qt = tree.root() / "qt";
    for (const char* rel : {"QtCore/QShared", "QtCore/qshared.h", "QtGui/QShared", "QtGui/qshared.h", "QtGui/QColor",
                            "QtGui/qcolor.h", "QtWidgets/QWidget"})
        FixtureTree::writeAt(qt / rel, "");
    const GuiNames fromFolders({qt / "QtGui", qt / "QtWidgets"}, qt / "QtCore");
    const GuiNames usual({}, {});

    struct Case {
        const char* name;
        bool header, className;           // by the folders
        bool usualHeader, usualClassName; // by the usual names
    };
    const Case cases[] = {
        {"QColor", true, true, true, true},        {"qcolor.h", true, false, true, false},
        {"QWidget", true, true, true, true},       {"QShared", false, false, false, false},
        {"qshared.h", false, false, false, false}, {"QtGui/QShared", true, false, true, false},
        {"QtWidgets", true, false, true, false},   {"QString", false, false, false, false},
        {"QComboBox", false, false, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fromFolders.header(c.name), c.header) << c.name;
        EXPECT_EQ(fromFolders.className(c.name), c.className) << c.name;
        EXPECT_EQ(usual.header(c.name), c.usualHeader) << c.name;
        EXPECT_EQ(usual.className(c.name), c.usualClassName) << c.name;
    }
}
