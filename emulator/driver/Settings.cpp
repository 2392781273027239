#include "Settings.h"

#include "Arguments.h"
#include "emulator/platform/Files.h"

#include "emulator/platform/System.h"
#include "emulator/model/Text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

namespace ondrixal {

namespace {

const char* const kIniName = "Ondrixal.ini";
constexpr int64_t kSecondsInADay = 86400;
constexpr int64_t kMostLockTimeoutMs = 600000; // ten minutes
constexpr int64_t kMostCallLogSize = 1000000;
constexpr int64_t kMostFiscalMemory = 1000000; // Z records

using Sections = std::map<std::string, std::map<std::string, std::string>>;

std::string trimmed(const std::string& text)
{
    // The '\r' counts as a blank, so files with CRLF line ends give the same names and numbers as
    // those with LF.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string lowered(std::string text)
{
    // The cast to unsigned char is needed: tolower() is undefined for negative values, which
    // accented letters have where char is signed.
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
    std::string text; // the line as it is in the file
    std::string section; // the section it belongs to, lowered
    std::string key; // a setting's key, lowered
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
        } else if (const size_t equals = bare.find('=');
                   !bare.empty() && bare[0] != ';' && bare[0] != '#' && equals != std::string::npos) {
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
    // A section written twice in the file is merged into one map entry, and a section without
    // settings gets none.
    for (const IniLine& line : iniLines(text))
        if (line.kind == IniLine::Setting)
            sections[line.section][line.key] = line.value;
    return sections;
}

class Values {
public:
    explicit Values(Sections sections) : sections_(std::move(sections)) { }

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
            complain(section, key,
                     "deve ser um número inteiro de " + std::to_string(least) + " a " + std::to_string(most));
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
    // A text the printer prints: of its character set (Windows-1252, no
    // control characters) and at most `most` characters; else the key is
    // the ini's problem.
    std::string printable(const char* section, const char* key, const std::string& fallback, size_t most)
    {
        const std::string value = text(section, key, fallback);
        if (isPrintable(value) && columnsOf(value) <= most)
            return value;
        complain(section, key,
                 "deve ter até " + std::to_string(most) +
                     " caracteres que a impressora imprime "
                     "(Windows-1252, sem caracteres de controle)");
        return fallback;
    }
    // The first problem found is the one reported, with the start of the
    // value as it can be shown.
    void complain(const std::string& section, const std::string& key, const std::string& why)
    {
        if (!problem_.empty())
            return;
        const std::string value = text(section.c_str(), key.c_str());
        const std::string shown = withoutControls(firstColumns(value, kShownColumns));
        problem_ = "Ondrixal.ini: [" + section + "] " + key + "=" + shown + (shown.size() < value.size() ? "..." : "") +
            " " + why;
    }
    const std::string& problem() const { return problem_; }

private:
    static constexpr size_t kShownColumns = 60;
    Sections sections_;
    std::string problem_;
};

std::string resolved(const std::string& path, const std::string& base)
{
    return path.empty() || isAbsolutePath(path) ? path : joinPath(base, path);
}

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
    // The widths the printer gives them: the serial number as
    // Tarvonix_FI_NumeroSerie answers it, the others a line of the
    // document's header ("CNPJ: ", "IE: " before theirs).
    m.identity.serialNumber = v.printable("Identity", "SerialNumber", "OX0000000000001", 15);
    m.identity.owner = v.printable("Identity", "Owner", "", kPaperColumns);
    m.identity.address = v.printable("Identity", "Address", "", kPaperColumns);
    m.identity.cnpj = v.printable("Identity", "CNPJ", "", kPaperColumns - 6);
    m.identity.ie = v.printable("Identity", "IE", "", kPaperColumns - 4);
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
    // Exactly four columns from 1 to 40 are taken: "36,1,1" ends before the fourth is read and is
    // refused.
    for (int& column : columns) {
        if (!std::getline(parts, part, ','))
            return std::nullopt;
        part = trimmed(part);
        char* end = nullptr;
        column = static_cast<int>(std::strtol(part.c_str(), &end, 10));
        if (part.empty() || *end != '\0' || column < 1 || column > 40)
            return std::nullopt;
    }
    // A fifth part, as in "36,1,1,20,5", makes the whole text invalid.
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
// 36500 * 86400 is 3153600000, more than 32 bits hold, which is why these are 64-bit values.
constexpr int64_t kMostClockOffsetSeconds = kMostClockOffsetDays * kSecondsInADay;

int64_t clockOffsetOf(Values& v)
{
    const int64_t days = v.number("Printer", "ClockOffsetDays", 0, -kMostClockOffsetDays, kMostClockOffsetDays);
    const int64_t seconds =
        v.number("Printer", "ClockOffsetSeconds", 0, -kMostClockOffsetSeconds, kMostClockOffsetSeconds);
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
    // At most two characters may follow the prefix, which also keeps stoi() below from
    // overflowing. "rate16" gives 16, while "rate" and "rate100" give nothing. Keys come lowered,
    // so the prefix must be in lower case.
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
    // Exactly two words are expected; reading a third one successfully makes the text invalid.
    if (!(parts >> percent >> kind) || parts >> more)
        return std::nullopt;
    kind = lowered(kind);
    // A percentage with two decimals has the form of a money amount, so "18,00" becomes 1800
    // hundredths. The range 1 to 9999 stands for 0,01 to 99,99.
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
            v.complain("Setup", key,
                       "não é uma chave de [Setup] (Rate1 a Rate16, Department1 a Department20, "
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
    return IniStamp{path, defaultStateDirectory(), *file};
}

// How an ini file is written, kept when the driver writes it back: UTF-8,
// with a byte order mark (as Windows' Notepad saves it) or without, or
// Windows-1252 (a file that is not UTF-8); and its line ends. The settings
// themselves are read as UTF-8 text with LF.
struct IniEncoding {
    bool bom = false;
    bool windows1252 = false;
    bool crlf = false;
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string decodedIni(const std::string& bytes, IniEncoding& encoding)
{
    std::string_view text(bytes);
    encoding.bom = text.substr(0, kByteOrderMark.size()) == kByteOrderMark;
    if (encoding.bom)
        text.remove_prefix(kByteOrderMark.size());
    encoding.windows1252 = !isValidUtf8(text);
    const size_t firstLineEnd = text.find('\n');
    encoding.crlf = firstLineEnd != std::string_view::npos && firstLineEnd > 0 && text[firstLineEnd - 1] == '\r';
    const std::string utf8 = encoding.windows1252 ? utf8FromCp1252(text) : std::string(text);
    std::string lines;
    lines.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i)
        if (utf8[i] != '\r' || i + 1 >= utf8.size() || utf8[i + 1] != '\n')
            lines += utf8[i];
    return lines;
}

std::string encodedIni(const std::string& utf8, const IniEncoding& encoding)
{
    return std::string(encoding.bom ? kByteOrderMark : std::string_view()) +
        encodedText(utf8, encoding.windows1252, encoding.crlf);
}

std::string joinedLines(const std::vector<IniLine>& lines)
{
    std::string out;
    // Each line gets a '\n', so a last line without one gains it when the ini is written.
    for (const IniLine& line : lines)
        out += line.text + "\n";
    return out;
}

// The places of a user's own settings come first in the lookup: the
// working folder, the program's, the user's own folder; the shared defaults
// after them.
constexpr size_t kOwnIniPlaces = 3;

// A user's own copy of a shared default, made on first use, so that what the
// user and the printer's window change is theirs and the shared file, of
// every user of the machine, is only ever read. The shared file itself when
// no copy can be made (no home, a folder that cannot be written).
std::string userCopyOf(const std::string& shared)
{
    if (!userHasSettingsDirectory())
        return shared;
    const std::string copy = joinPath(userSettingsDirectory(), kIniName);
    try {
        const std::optional<std::string> text = readWhole(shared, Links::Follow);
        if (!text || !makeDirectories(directoryOf(copy)))
            return shared;
        if (createOnce(copy, *text))
            std::fprintf(
                stderr,
                "Ondrixal: criado %s a partir de %s; as configurações da impressora emulada são as desse arquivo.\n",
                copy.c_str(), shared.c_str());
    } catch (const FileError&) {
        return shared;
    }
    return readable(copy) ? copy : shared;
}

// Goes through the places of iniCandidates() in order until `stop` answers
// true for one, and answers it with its rank; each place is made only when
// the search reaches it, as most calls stop at the first (the shared
// folders' list reads the environment and splits it).
template <class Stop>
std::optional<std::pair<std::string, size_t>> firstIniPlace(Stop stop)
{
    size_t rank = 0;
    const auto reached = [&](const std::string& dir) -> std::optional<std::pair<std::string, size_t>> {
        std::string place = joinPath(dir, kIniName);
        if (stop(place))
            return std::pair(std::move(place), rank);
        ++rank;
        return std::nullopt;
    };
    if (auto found = reached(workingDirectory()))
        return found;
    if (auto found = reached(programDirectory()))
        return found;
    if (auto found = reached(userSettingsDirectory()))
        return found;
    for (const std::string& dir : sharedSettingsDirectories())
        if (auto found = reached(dir))
            return found;
    return std::nullopt;
}

} // namespace

std::vector<std::string> iniCandidates()
{
    std::vector<std::string> candidates;
    firstIniPlace([&](const std::string& place) {
        candidates.push_back(place);
        return false;
    });
    return candidates;
}

std::optional<std::string> findIni()
{
    const auto found = firstIniPlace([](const std::string& place) { return readable(place); });
    if (!found)
        return std::nullopt;
    return found->second < kOwnIniPlaces ? found->first : userCopyOf(found->first);
}

std::string defaultStateDir()
{
    return defaultStateDirectory();
}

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
        s.paperRoll = joinPath(s.stateDir, "Bobina.txt");
    s.lockTimeoutMs = v.number("Printer", "LockTimeoutMs", s.lockTimeoutMs, 0, kMostLockTimeoutMs);
    s.callLogSize = v.number("Printer", "CallLogSize", s.callLogSize, 1, kMostCallLogSize);
    s.clockOffsetSeconds = clockOffsetOf(v);
    s.machine = machineOf(v);
    s.conditions = conditionsOf(v);
    s.banks = banksOf(v);
    // As Tarvonix_FI_IncluiCidadeFavorecido takes them.
    s.chequeCity = v.printable("Cheque", "City", "", 27);
    s.chequePayee = v.printable("Cheque", "Payee", "", 45);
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
    // Runs from the end because the last line of a key is the one parseIni() uses; replacing an
    // earlier duplicate would change nothing for the reader.
    for (size_t i = lines.size(); i-- > 0;) {
        if (lines[i].section != wantedSection)
            continue;
        if (lines[i].kind == IniLine::Setting && lines[i].key == wantedKey) {
            lines[i] = setting;
            return joinedLines(lines);
        }
        // Remembers the section's last line that is not blank, comments included. A new key then
        // goes right after it, ahead of the blank lines that separate it from the next section.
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
    const std::optional<std::string> target = canonicalPath(iniPath);
    if (!target)
        throw FileError("não foi possível encontrar " + iniPath);
    const FileLock lock(directoryOf(*target), lockTimeoutMs, FileLock::On::Folder);
    if (!lock.locked())
        throw FileError("outro programa está gravando em " + *target + ", ou sua pasta não pode ser travada");
    IniEncoding encoding;
    std::string text = decodedIni(readWhole(*target).value_or(""), encoding);
    for (const IniValue& v : values)
        text = withIniValue(text, v.section, v.key, v.value);
    commitFile(*target, encodedIni(text, encoding));
}

bool drawerReadsOpen(const Conditions& c, const Printer& printer)
{
    return c.drawer == Drawer::Auto ? printer.drawerOpen(c.drawerClosedAt) : c.drawer == Drawer::Open;
}

std::string memoryFileIn(const Settings& s)
{
    return joinPath(s.stateDir, "memoria.db");
}
std::string stateFileIn(const Settings& s)
{
    return joinPath(s.stateDir, "estado.dat");
}
std::string lockFileIn(const Settings& s)
{
    return joinPath(s.stateDir, "estado.lock");
}
std::string statusFileIn(const Settings& s)
{
    return joinPath(s.outputDir, "Status.txt");
}
std::string replyFileIn(const Settings& s)
{
    return joinPath(s.outputDir, "Retorno.txt");
}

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
    IniEncoding encoding;
    cached = parseSettings(decodedIni(*text, encoding), directoryOf(*path));
    cached.iniPath = *path;
    cachedStamp = stamp;
    return cached;
}

} // namespace ondrixal
