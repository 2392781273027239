#include "Settings.h"

#include "Arguments.h"
#include "Files.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <map>
#include <mutex>
#include <sstream>
#include <sys/auxv.h>
#include <unistd.h>
#include <vector>

// The installed default Ondrixal.ini's directory relative to the installed
// library's and to the installed programs', set by the build from the
// install layout.
#if !defined(ONDRIXAL_INI_FROM_LIBDIR) || !defined(ONDRIXAL_INI_FROM_BINDIR)
#error "ONDRIXAL_INI_FROM_LIBDIR and ONDRIXAL_INI_FROM_BINDIR must name the installed ini's directory relative to the library's and the programs'"
#endif

namespace ondrixal {

namespace {

const char* const kIniName = "Ondrixal.ini";
constexpr int64_t kSecondsInADay = 86400;
constexpr int64_t kMostLockTimeoutMs = 600000; // ten minutes
constexpr int64_t kMostCallLogSize = 1000000;
constexpr int64_t kMostFiscalMemory = 1000000;  // Z records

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

// One line of the ini as both the reader and the writer see it. Section and
// key names are case-insensitive; lines starting with ';' or '#' are
// comments; a value is everything after the '=' (a line's closing '\r'
// aside), blanks included, so that what the writer stores reads back the same.
struct IniLine {
    enum Kind { Other, Section, Setting } kind = Other;
    std::string text;    // the line as it is in the file
    std::string section; // the section it belongs to, lowered
    std::string key;     // a setting's key, lowered
    std::string value;
};

std::vector<IniLine> iniLines(const std::string& text)
{
    std::vector<IniLine> lines;
    std::string section;
    std::istringstream in(text);
    for (std::string raw; std::getline(in, raw);) {
        IniLine line;
        line.text = raw;
        const std::string bare = trimmed(raw);
        if (bare.size() >= 2 && bare.front() == '[' && bare.back() == ']') {
            section = lowered(trimmed(bare.substr(1, bare.size() - 2)));
            line.kind = IniLine::Section;
        } else if (const size_t equals = bare.find('='); !bare.empty() && bare[0] != ';' && bare[0] != '#' &&
                                                          equals != std::string::npos) {
            line.kind = IniLine::Setting;
            line.key = lowered(trimmed(bare.substr(0, equals)));
            const size_t start = raw.find('=') + 1;
            line.value = raw.substr(start, raw.size() - start - (raw.back() == '\r' ? 1 : 0));
        }
        line.section = section;
        lines.push_back(std::move(line));
    }
    return lines;
}

// The last line of a key counts.
Sections parseIni(const std::string& text)
{
    Sections sections;
    for (const IniLine& line : iniLines(text))
        if (line.kind == IniLine::Setting)
            sections[line.section][line.key] = line.value;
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
    // A whole number from `least` to `most`; anything else is the ini's problem.
    int64_t number(const char* section, const char* key, int64_t fallback, int64_t least, int64_t most)
    {
        const std::string value = trimmed(text(section, key));
        if (value.empty())
            return fallback;
        errno = 0;
        char* end = nullptr;
        const long long number = std::strtoll(value.c_str(), &end, 10);
        if (*end != '\0' || errno == ERANGE || number < least || number > most) {
            complain(section, key, "deve ser um número inteiro de " + std::to_string(least) + " a " + std::to_string(most));
            return fallback;
        }
        return number;
    }
    bool yes(const char* section, const char* key) const
    {
        const std::string value = choice(section, key);
        return value == "yes" || value == "sim" || value == "1" || value == "true" || value == "on";
    }
    std::string choice(const char* section, const char* key) const { return lowered(trimmed(text(section, key))); }
    std::map<std::string, std::string> section(const char* name) const
    {
        const auto s = sections_.find(lowered(name));
        return s == sections_.end() ? std::map<std::string, std::string>{} : s->second;
    }
    // The first problem found is the one reported.
    void complain(const std::string& section, const std::string& key, const std::string& why)
    {
        if (problem_.empty())
            problem_ = "Ondrixal.ini: [" + section + "] " + key + "=" + text(section.c_str(), key.c_str()) + " " + why;
    }
    const std::string& problem() const { return problem_; }

private:
    Sections sections_;
    std::string problem_;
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

std::string programDirFromProc()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const std::string exe(path, static_cast<size_t>(length));
    return exe.substr(0, exe.rfind('/'));
}

// Looked up once: the program's directory and this library's stay where they
// are for the process's life, and the ini is looked for on every call.
const std::string& programDir()
{
    static const std::string dir = programDirFromProc();
    return dir;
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

constexpr int64_t kLastDrawerMoment = 253402300799; // 31/12/9999 23:59:59

Conditions conditionsOf(Values& v)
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
    c.drawerClosedAt = v.number("Conditions", "DrawerClosedAt", 0, 0, kLastDrawerMoment);
    return c;
}

Machine machineOf(Values& v)
{
    Machine m;
    m.identity.serialNumber = v.text("Identity", "SerialNumber", "OX0000000000001");
    m.identity.owner = v.text("Identity", "Owner");
    m.identity.address = v.text("Identity", "Address");
    m.identity.cnpj = v.text("Identity", "CNPJ");
    m.identity.ie = v.text("Identity", "IE");
    m.thermalHead = v.choice("Printer", "PrintHead") == "thermal";
    m.fiscalMemoryCapacity = v.number("Printer", "FiscalMemoryCapacity", m.fiscalMemoryCapacity, 1, kMostFiscalMemory);
    m.drawerOpenSeconds = v.number("Printer", "DrawerOpenSeconds", m.drawerOpenSeconds, 0, kSecondsInADay);
    m.chequeStepSeconds = v.number("Printer", "ChequeStepSeconds", m.chequeStepSeconds, 0, kSecondsInADay);
    m.simplifiedFiscalMemoryReading = v.choice("Printer", "FiscalMemoryReading") == "simplified";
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

// The printer's clock stays within a hundred years of the computer's, so
// every date it prints has a four-digit year.
constexpr int64_t kMostClockOffsetDays = 36500;
constexpr int64_t kMostClockOffsetSeconds = kMostClockOffsetDays * kSecondsInADay;

int64_t clockOffsetOf(Values& v)
{
    const int64_t days = v.number("Printer", "ClockOffsetDays", 0, -kMostClockOffsetDays, kMostClockOffsetDays);
    const int64_t seconds = v.number("Printer", "ClockOffsetSeconds", 0, -kMostClockOffsetSeconds, kMostClockOffsetSeconds);
    const int64_t offset = days * kSecondsInADay + seconds;
    if (offset < -kMostClockOffsetSeconds || offset > kMostClockOffsetSeconds) {
        v.complain("Printer", "ClockOffsetSeconds", "somado a ClockOffsetDays passa de 36500 dias");
        return 0;
    }
    return offset;
}

// The number of a numbered key such as Rate3 or Department12, from 1 to `most`.
std::optional<int> indexOfKey(const std::string& key, const std::string& prefix, int most)
{
    if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0 || key.size() > prefix.size() + 2)
        return std::nullopt;
    const std::string digits = key.substr(prefix.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int index = std::stoi(digits);
    return index >= 1 && index <= most ? std::optional<int>(index) : std::nullopt;
}

// "18,00 ICMS" or "5,00 ISS".
std::optional<TaxRate> taxRateOf(const std::string& text)
{
    std::istringstream parts(text);
    std::string percent;
    std::string kind;
    std::string more;
    if (!(parts >> percent >> kind) || parts >> more)
        return std::nullopt;
    kind = lowered(kind);
    const std::optional<Cents> hundredths = moneyOf(percent);
    if (!hundredths || *hundredths < 1 || *hundredths > 9999 || (kind != "icms" && kind != "iss"))
        return std::nullopt;
    return TaxRate{kind == "iss", *hundredths};
}

// Rate1..Rate16, Department1..Department20 and NonFiscal1..NonFiscal30;
// the rates are programmed in the order of their numbers.
Setup setupOf(Values& v)
{
    Setup setup;
    std::map<int, TaxRate> rates;
    for (const auto& [key, value] : v.section("Setup")) {
        if (const auto rate = indexOfKey(key, "rate", kMaxTaxRates)) {
            if (const auto parsed = taxRateOf(value))
                rates[*rate] = *parsed;
            else
                v.complain("Setup", key, "deve ser um percentual de 0,01 a 99,99 e ICMS ou ISS, como 18,00 ICMS");
        } else if (const auto department = indexOfKey(key, "department", kDepartments);
                   department && isRegisterName(value)) {
            setup.departments[*department] = value;
        } else if (const auto totaliser = indexOfKey(key, "nonfiscal", kNonFiscalTotalisers);
                   totaliser && isRegisterName(value)) {
            setup.nonFiscal[*totaliser] = value;
        } else {
            v.complain("Setup", key, "não é uma chave de [Setup] (Rate1 a Rate16, Department1 a Department20, "
                                     "NonFiscal1 a NonFiscal30) ou o nome passa de 19 caracteres");
        }
    }
    for (const auto& [index, rate] : rates)
        setup.taxRates.push_back(rate);
    return setup;
}

// What the cached settings were read from: the file found, and the
// default state directory they name when the ini names none.
struct IniStamp {
    std::string path;
    std::string dataHome;
    FileStamp file;
    bool operator==(const IniStamp& o) const { return path == o.path && dataHome == o.dataHome && file == o.file; }
};

std::optional<IniStamp> iniStampOf(const std::string& path)
{
    const std::optional<FileStamp> file = stampOf(path);
    if (!file)
        return std::nullopt;
    return IniStamp{path, xdgDataHome(), *file};
}

std::string joinedLines(const std::vector<IniLine>& lines)
{
    std::string out;
    for (const IniLine& line : lines)
        out += line.text + "\n";
    return out;
}

// The installed default's directory, taken from where the code reading it
// was installed: this library's folder, or the program's when a program
// carries this code itself (the printer's window), so that an install to any
// prefix finds its own default.
std::string installedIniDirOfThisCode()
{
    static const char anchor = 0;
    Dl_info code{};
    if (dladdr(&anchor, &code) == 0 || !code.dli_fname)
        return {};
    // The program's entry point lies in the program's own file.
    Dl_info program{};
    const bool inProgram =
        dladdr(reinterpret_cast<void*>(getauxval(AT_ENTRY)), &program) != 0 && program.dli_fbase == code.dli_fbase;
    const std::string dir = inProgram ? programDir() + "/" + ONDRIXAL_INI_FROM_BINDIR
                                      : directoryOf(code.dli_fname) + "/" + ONDRIXAL_INI_FROM_LIBDIR;
    char canonical[PATH_MAX];
    return realpath(dir.c_str(), canonical) ? canonical : dir;
}

const std::string& installedIniDir()
{
    static const std::string dir = installedIniDirOfThisCode();
    return dir;
}

// Named in full, so the list of searched places says which folder it was.
std::string inWorkingDir(const std::string& name)
{
    char dir[4096];
    return getcwd(dir, sizeof dir) ? std::string(dir) + "/" + name : name;
}

// The places of a user's own settings come first in the lookup; the shared
// defaults after them.
constexpr size_t kOwnIniPlaces = 3;

// A user's own copy of a shared default, made on first use, so that what the
// user and the printer's window change is theirs and the shared file, of
// every user of the machine, is only ever read. The shared file itself when
// no copy can be made (no home, a folder that cannot be written).
std::string userCopyOf(const std::string& shared)
{
    if (home().empty() && environment("XDG_CONFIG_HOME").empty())
        return shared;
    const std::string copy = xdgConfigHome() + "/ondrixal/" + kIniName;
    try {
        const std::optional<std::string> text = readWhole(shared, Links::Follow);
        if (!text || !makeDirectories(directoryOf(copy)))
            return shared;
        if (createOnce(copy, *text))
            std::fprintf(stderr, "Ondrixal: criado %s a partir de %s; as configurações da impressora emulada são as desse arquivo.\n",
                         copy.c_str(), shared.c_str());
    } catch (const FileError&) {
        return shared;
    }
    return readable(copy) ? copy : shared;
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
    const std::vector<std::string> candidates = iniCandidates();
    for (size_t i = 0; i < candidates.size(); ++i)
        if (readable(candidates[i]))
            return i < kOwnIniPlaces ? candidates[i] : userCopyOf(candidates[i]);
    return std::nullopt;
}

std::string defaultStateDir() { return xdgDataHome() + "/ondrixal"; }

namespace {

// The settings of one ini text, paths relative to `iniDir`.
Settings parseSettings(const std::string& iniText, const std::string& iniDir)
{
    Values v(parseIni(iniText));
    Settings s;
    const std::string stateDir = v.text("Paths", "StateDir");
    s.stateDirIsDefault = stateDir.empty();
    s.stateDir = s.stateDirIsDefault ? defaultStateDir() : resolved(stateDir, iniDir);
    s.outputDir = resolved(v.text("Paths", "OutputDir"), iniDir);
    if (s.outputDir.empty())
        s.outputDir = s.stateDir;
    s.paperRoll = resolved(v.text("Paths", "PaperRoll"), iniDir);
    if (s.paperRoll.empty())
        s.paperRoll = s.stateDir + "/Bobina.txt";
    s.lockTimeoutMs = v.number("Printer", "LockTimeoutMs", s.lockTimeoutMs, 0, kMostLockTimeoutMs);
    s.callLogSize = v.number("Printer", "CallLogSize", s.callLogSize, 1, kMostCallLogSize);
    s.clockOffsetSeconds = clockOffsetOf(v);
    s.machine = machineOf(v);
    s.conditions = conditionsOf(v);
    s.banks = banksOf(v);
    s.chequeCity = v.text("Cheque", "City");
    s.chequePayee = v.text("Cheque", "Payee");
    s.setup = setupOf(v);
    s.problem = v.problem();
    return s;
}

// The ini text with `key=value` set in `section` (updateIni).
std::string withIniValue(const std::string& iniText, const std::string& section, const std::string& key,
                         const std::string& value)
{
    std::vector<IniLine> lines = iniLines(iniText);
    const std::string wantedSection = lowered(section);
    const std::string wantedKey = lowered(key);
    IniLine setting{IniLine::Setting, key + "=" + value, wantedSection, wantedKey, value};
    std::optional<size_t> lastOfSection;
    for (size_t i = lines.size(); i-- > 0;) {
        if (lines[i].section != wantedSection)
            continue;
        if (lines[i].kind == IniLine::Setting && lines[i].key == wantedKey) {
            lines[i] = setting;
            return joinedLines(lines);
        }
        if (!lastOfSection && (lines[i].kind != IniLine::Other || !trimmed(lines[i].text).empty()))
            lastOfSection = i;
    }
    if (lastOfSection)
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*lastOfSection) + 1, setting);
    else
        lines.insert(lines.end(), {IniLine{IniLine::Section, "[" + section + "]", wantedSection, {}, {}}, setting});
    return joinedLines(lines);
}

} // namespace

void updateIni(const std::string& iniPath, const std::vector<IniValue>& values, int64_t lockTimeoutMs)
{
    char target[PATH_MAX];
    if (!realpath(iniPath.c_str(), target))
        throw FileError("não foi possível encontrar " + iniPath + ": " + reasonOf(errno));
    const FileLock lock(directoryOf(target), lockTimeoutMs, FileLock::On::Folder);
    if (!lock.locked())
        throw FileError("outro programa está gravando em " + std::string(target) + ", ou sua pasta não pode ser travada");
    std::string text = readWhole(target).value_or("");
    for (const IniValue& v : values)
        text = withIniValue(text, v.section, v.key, v.value);
    commitFile(target, text);
}

bool drawerReadsOpen(const Conditions& c, const Printer& printer)
{
    return c.drawer == Drawer::Auto ? printer.drawerOpen(c.drawerClosedAt) : c.drawer == Drawer::Open;
}

std::string memoryFileIn(const Settings& s) { return s.stateDir + "/memoria.db"; }
std::string stateFileIn(const Settings& s) { return s.stateDir + "/estado.dat"; }
std::string lockFileIn(const Settings& s) { return s.stateDir + "/estado.lock"; }
std::string statusFileIn(const Settings& s) { return s.outputDir + "/Status.txt"; }
std::string replyFileIn(const Settings& s) { return s.outputDir + "/Retorno.txt"; }

// The last settings read, parsed again only when the file changed.
std::optional<Settings> loadSettings()
{
    static std::mutex guard;
    static std::optional<IniStamp> cachedStamp;
    static Settings cached;
    const std::optional<std::string> path = findIni();
    if (!path)
        return std::nullopt;
    const std::optional<IniStamp> stamp = iniStampOf(*path);
    if (!stamp)
        return std::nullopt;
    const std::lock_guard<std::mutex> hold(guard);
    if (cachedStamp == stamp)
        return cached;
    std::optional<std::string> text;
    try {
        text = readWhole(*path, Links::Follow);
    } catch (const FileError&) {
        return std::nullopt;
    }
    if (!text)
        return std::nullopt;
    cached = parseSettings(*text, directoryOf(*path));
    cached.iniPath = *path;
    cachedStamp = stamp;
    return cached;
}

} // namespace ondrixal
