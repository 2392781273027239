#include "Settings.h"

#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>
#include <vector>

// The installed default Ondrixal.ini's directory relative to the installed
// library's, set by the build from the install layout.
#ifndef ONDRIXAL_INI_FROM_LIBDIR
#error "ONDRIXAL_INI_FROM_LIBDIR must name the installed ini's directory relative to the library's"
#endif

namespace ondrixal {

namespace {

const char* const kIniName = "Ondrixal.ini";

using Sections = std::map<std::string, std::map<std::string, std::string>>;

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Section and key names are case-insensitive; lines starting with ';' or '#'
// are comments.
Sections parseIni(const std::string& text)
{
    Sections sections;
    std::string section;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line = trimmed(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = lowered(trimmed(line.substr(1, line.size() - 2)));
            continue;
        }
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            sections[section][lowered(trimmed(line.substr(0, equals)))] = trimmed(line.substr(equals + 1));
    }
    return sections;
}

class Values {
public:
    explicit Values(Sections sections) : sections_(std::move(sections)) {}

    std::string text(const char* section, const char* key, const std::string& fallback = {}) const
    {
        const auto s = sections_.find(lowered(section));
        if (s == sections_.end())
            return fallback;
        const auto k = s->second.find(lowered(key));
        return k == s->second.end() || k->second.empty() ? fallback : k->second;
    }
    int64_t number(const char* section, const char* key, int64_t fallback) const
    {
        const std::string value = text(section, key);
        char* end = nullptr;
        const long long number = std::strtoll(value.c_str(), &end, 10);
        return value.empty() || *end != '\0' ? fallback : number;
    }
    bool yes(const char* section, const char* key) const
    {
        const std::string value = lowered(text(section, key));
        return value == "yes" || value == "sim" || value == "1" || value == "true" || value == "on";
    }
    std::string choice(const char* section, const char* key) const { return lowered(text(section, key)); }
    std::map<std::string, std::string> section(const char* name) const
    {
        const auto s = sections_.find(lowered(name));
        return s == sections_.end() ? std::map<std::string, std::string>{} : s->second;
    }

private:
    Sections sections_;
};

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string home() { return environment("HOME"); }

std::string xdgDataHome()
{
    const std::string value = environment("XDG_DATA_HOME");
    return value.empty() ? home() + "/.local/share" : value;
}

std::string xdgConfigHome()
{
    const std::string value = environment("XDG_CONFIG_HOME");
    return value.empty() ? home() + "/.config" : value;
}

std::vector<std::string> xdgConfigDirs()
{
    std::string value = environment("XDG_CONFIG_DIRS");
    if (value.empty())
        value = "/etc/xdg";
    std::vector<std::string> dirs;
    std::istringstream parts(value);
    for (std::string dir; std::getline(parts, dir, ':');)
        if (!dir.empty())
            dirs.push_back(dir);
    return dirs;
}

std::string programDir()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const std::string exe(path, static_cast<size_t>(length));
    return exe.substr(0, exe.rfind('/'));
}

std::string directoryOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string resolved(const std::string& path, const std::string& base)
{
    return path.empty() || path[0] == '/' ? path : base + "/" + path;
}

bool readable(const std::string& path) { return access(path.c_str(), R_OK) == 0; }

Conditions conditionsOf(const Values& v)
{
    Conditions c;
    c.powerOff = v.choice("Conditions", "Power") == "off";
    c.replyLost = v.yes("Conditions", "ReplyLost");
    c.busy = v.yes("Conditions", "Busy");
    c.noisyLine = v.yes("Conditions", "NoisyLine");
    c.mechanismError = v.yes("Conditions", "MechanismError");
    c.cmosError = v.yes("Conditions", "CmosError");
    const std::string paper = v.choice("Conditions", "Paper");
    c.paper = paper == "low" ? Paper::Low : paper == "out" ? Paper::Out : Paper::Ok;
    const std::string drawer = v.choice("Conditions", "Drawer");
    c.drawer = drawer == "open" ? Drawer::Open : drawer == "closed" ? Drawer::Closed : Drawer::Auto;
    return c;
}

Machine machineOf(const Values& v)
{
    Machine m;
    m.identity.serialNumber = v.text("Identity", "SerialNumber", "OX0000000000001");
    m.identity.owner = v.text("Identity", "Owner");
    m.identity.address = v.text("Identity", "Address");
    m.identity.cnpj = v.text("Identity", "CNPJ");
    m.identity.ie = v.text("Identity", "IE");
    m.thermalHead = v.choice("Printer", "PrintHead") == "thermal";
    m.fiscalMemoryCapacity = v.number("Printer", "FiscalMemoryCapacity", m.fiscalMemoryCapacity);
    m.drawerOpenSeconds = v.number("Printer", "DrawerOpenSeconds", m.drawerOpenSeconds);
    m.chequeStepSeconds = v.number("Printer", "ChequeStepSeconds", m.chequeStepSeconds);
    return m;
}

// "36,1,1,20": the columns of the amount, its words, the payee and the city;
// anything else is no layout.
std::optional<ChequeLayout> layoutOf(const std::string& text)
{
    int columns[4] = {};
    std::istringstream parts(text);
    std::string part;
    for (int& column : columns) {
        if (!std::getline(parts, part, ','))
            return std::nullopt;
        part = trimmed(part);
        char* end = nullptr;
        column = static_cast<int>(std::strtol(part.c_str(), &end, 10));
        if (part.empty() || *end != '\0' || column < 1 || column > 40)
            return std::nullopt;
    }
    if (std::getline(parts, part))
        return std::nullopt;
    return ChequeLayout{columns[0], columns[1], columns[2], columns[3]};
}

std::map<std::string, ChequeLayout> banksOf(const Values& v)
{
    std::map<std::string, ChequeLayout> banks;
    for (const auto& [code, layout] : v.section("Banks"))
        if (const auto parsed = layoutOf(layout))
            banks[code] = *parsed;
    return banks;
}

bool isSectionLine(const std::string& line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }

std::string keyOfLine(const std::string& line)
{
    const size_t equals = line.find('=');
    return equals == std::string::npos || line[0] == ';' || line[0] == '#' ? std::string() : lowered(trimmed(line.substr(0, equals)));
}

// The installed default's directory, taken from where this library itself
// was loaded, so an install to any prefix finds its own default.
std::string installedIniDir()
{
    static const char anchor = 0;
    Dl_info library;
    if (dladdr(&anchor, &library) == 0 || !library.dli_fname)
        return {};
    return directoryOf(library.dli_fname) + "/" + ONDRIXAL_INI_FROM_LIBDIR;
}

// Named in full, so the list of searched places says which folder it was.
std::string inWorkingDir(const std::string& name)
{
    char dir[4096];
    return getcwd(dir, sizeof dir) ? std::string(dir) + "/" + name : name;
}

} // namespace

std::vector<std::string> iniCandidates()
{
    std::vector<std::string> candidates = {inWorkingDir(kIniName), programDir() + "/" + kIniName,
                                           xdgConfigHome() + "/ondrixal/" + kIniName};
    for (const std::string& dir : xdgConfigDirs())
        candidates.push_back(dir + "/ondrixal/" + kIniName);
    const std::string installed = installedIniDir();
    if (!installed.empty())
        candidates.push_back(installed + "/" + kIniName);
    return candidates;
}

std::optional<std::string> findIni()
{
    for (const std::string& path : iniCandidates())
        if (readable(path))
            return path;
    return std::nullopt;
}

std::string defaultStateDir() { return xdgDataHome() + "/ondrixal"; }

Settings parseSettings(const std::string& iniText, const std::string& iniDir)
{
    const Values v(parseIni(iniText));
    Settings s;
    const std::string stateDir = v.text("Paths", "StateDir");
    s.stateDirIsDefault = stateDir.empty();
    s.stateDir = s.stateDirIsDefault ? xdgDataHome() + "/ondrixal" : resolved(stateDir, iniDir);
    s.outputDir = resolved(v.text("Paths", "OutputDir"), iniDir);
    if (s.outputDir.empty())
        s.outputDir = s.stateDir;
    s.paperRoll = resolved(v.text("Paths", "PaperRoll"), iniDir);
    if (s.paperRoll.empty())
        s.paperRoll = s.stateDir + "/Bobina.txt";
    s.lockTimeoutMs = v.number("Printer", "LockTimeoutMs", s.lockTimeoutMs);
    s.clockOffsetSeconds = v.number("Printer", "ClockOffsetDays", 0) * 86400 + v.number("Printer", "ClockOffsetSeconds", 0);
    s.machine = machineOf(v);
    s.conditions = conditionsOf(v);
    s.banks = banksOf(v);
    s.chequeCity = v.text("Cheque", "City");
    s.chequePayee = v.text("Cheque", "Payee");
    return s;
}

std::string withIniValue(const std::string& iniText, const std::string& section, const std::string& key,
                         const std::string& value)
{
    std::vector<std::string> lines;
    std::istringstream in(iniText);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    const std::string setting = key + "=" + value;
    const std::string header = "[" + lowered(section) + "]";
    size_t at = 0;
    while (at < lines.size() && lowered(trimmed(lines[at])) != header)
        ++at;
    if (at == lines.size()) {
        lines.push_back("[" + section + "]");
        lines.push_back(setting);
    } else {
        size_t lastOfSection = at;
        for (size_t i = at + 1; i < lines.size() && !isSectionLine(trimmed(lines[i])); ++i) {
            if (keyOfLine(trimmed(lines[i])) == lowered(key)) {
                lines[i] = setting;
                lastOfSection = std::string::npos;
                break;
            }
            if (!trimmed(lines[i]).empty())
                lastOfSection = i;
        }
        if (lastOfSection != std::string::npos)
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastOfSection) + 1, setting);
    }
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

std::optional<Settings> loadSettings()
{
    const std::optional<std::string> path = findIni();
    if (!path)
        return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    Settings settings = parseSettings(text.str(), directoryOf(*path));
    settings.iniPath = *path;
    return settings;
}

} // namespace ondrixal
