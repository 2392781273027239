// The emulated printer as a Windows point-of-sale program uses it: this
// program loads Ondrixal.dll by name and binds its functions with
// GetProcAddress, as such programs do, and runs a shop day, the printer's
// conditions, a missing ini, refused arguments, several programs on one
// printer, and the files and folders of a Windows machine.
//
//   ShopDay.exe                          every case, in a folder of its own under %TEMP%
//   ShopDay.exe vende <folder> <n> <item> sells n coupons of one item of 1,00 among other programs on the
//                                        printer of <folder>'s ini; prints "itens=<sold> abertos=<coupons opened>"
//   ShopDay.exe leitura <folder>         the printer's counters, one "name=value" a line
//   ShopDay.exe trava <folder> <ms>      holds the printer's lock as the DLL's calls take it, for ms
//
// It ends with "N passed, N failed" and exits 1 when a check failed.
#include "driver/Ondrixal.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// ---- the driver, bound by name --------------------------------------------------

struct Driver {
#define DRIVER_POINTER(name, params, args) name##_t name = nullptr;
    ONDRIXAL_FUNCTIONS(DRIVER_POINTER)
#undef DRIVER_POINTER
};

template <typename Function>
Function bound(HMODULE dll, const char* name)
{
    Function function = nullptr;
    const FARPROC address = GetProcAddress(dll, name);
    static_assert(sizeof function == sizeof address, "a function's address");
    std::memcpy(&function, &address, sizeof function);
    return function;
}

// Every one of the functions, by its plain name; the names it misses.
std::vector<std::string> bind(HMODULE dll, Driver& d)
{
    std::vector<std::string> missing;
#define DRIVER_BIND(name, params, args)                                                                                \
    d.name = bound<name##_t>(dll, #name);                                                                              \
    if (!d.name)                                                                                                       \
        missing.push_back(#name);
    ONDRIXAL_FUNCTIONS(DRIVER_BIND)
#undef DRIVER_BIND
    return missing;
}

Driver& driver()
{
    static Driver d;
    return d;
}

// ---- checks -----------------------------------------------------------------

int passed = 0;
int failed = 0;

void check(bool ok, const std::string& what)
{
    if (ok) {
        ++passed;
        return;
    }
    ++failed;
    std::printf("FALHOU: %s\n", what.c_str());
    std::fflush(stdout);
}

void checkCode(int32_t got, int32_t expected, const std::string& what)
{
    check(got == expected, what + ": retornou " + std::to_string(got) + ", esperado " + std::to_string(expected));
}

// ---- files and folders, in UTF-8 ------------------------------------------------

std::wstring wide(const std::string& utf8)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), length);
    return text;
}

std::string utf8(const std::wstring& text)
{
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
    return bytes;
}

// A path past MAX_PATH needs the long form.
std::wstring longForm(const std::string& path)
{
    return path.size() > 200 ? L"\\\\?\\" + wide(path) : wide(path);
}

void makeFolder(const std::string& path)
{
    CreateDirectoryW(longForm(path).c_str(), nullptr);
}

void writeFile(const std::string& path, const std::string& bytes)
{
    const HANDLE file =
        CreateFileW(longForm(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

std::string readFile(const std::string& path)
{
    const HANDLE file =
        CreateFileW(longForm(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    std::string text;
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    CloseHandle(file);
    return text;
}

bool exists(const std::string& path)
{
    return GetFileAttributesW(longForm(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void enter(const std::string& folder)
{
    SetCurrentDirectoryW(wide(folder).c_str());
}

void setVariable(const char* name, const std::string& value)
{
    SetEnvironmentVariableW(wide(name).c_str(), wide(value).c_str());
}

std::string cp1252(const std::string& utf8Text)
{
    const std::wstring text = wide(utf8Text);
    const int length =
        WideCharToMultiByte(1252, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(1252, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
    return bytes;
}

std::string crlf(const std::string& text)
{
    std::string out;
    for (const char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Every line ends with CRLF, and some line is there.
bool allCrlf(const std::string& text)
{
    size_t lines = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') {
            if (i == 0 || text[i - 1] != '\r')
                return false;
            ++lines;
        }
    return lines > 0;
}

// The settings of a test printer, in Windows-1252 with CRLF as a Windows
// editor saves them, with accents in the owner's name.
std::string iniText(const std::string& paths, const std::string& conditions = {})
{
    return crlf("; impressora de teste\n[Paths]\n" + paths +
                "\n[Identity]\nSerialNumber=OX0000000000025\nOwner=PADARIA S\xC3O JO\xC3O\n"
                "CNPJ=12.345.678/0001-95\nIE=111.222.333.444\n"
                "[Printer]\nLockTimeoutMs=20000\n"
                "[Setup]\nRate1=18,00 ICMS\nNonFiscal1=Recebimentos\n"
                "[Conditions]\n" +
                conditions + "\n");
}

// ---- the printer's counters -------------------------------------------------------

std::string answer(int32_t(ONDRIXAL_CALL* query)(char*))
{
    char buffer[64] = {};
    return query(buffer) == 1 ? std::string(buffer) : std::string("(falhou)");
}

struct Counters {
    std::string coupon, reductions, cancelled, grandTotal;
};

Counters counters()
{
    const Driver& d = driver();
    return {answer(d.Tarvonix_FI_NumeroCupom), answer(d.Tarvonix_FI_NumeroReducoes),
            answer(d.Tarvonix_FI_NumeroCuponsCancelados), answer(d.Tarvonix_FI_GrandeTotal)};
}

void printCounters()
{
    const Counters c = counters();
    std::printf("NumeroCupom=%s\nNumeroReducoes=%s\nNumeroCuponsCancelados=%s\nGrandeTotal=%s\n", c.coupon.c_str(),
                c.reductions.c_str(), c.cancelled.c_str(), c.grandTotal.c_str());
}

struct Status {
    int32_t ack = -1, st1 = -1, st2 = -1;
};

Status status()
{
    Status s;
    driver().Tarvonix_FI_RetornoImpressora(&s.ack, &s.st1, &s.st2);
    return s;
}

// One whole coupon of one item; the first return code that is not 1, or 1.
int32_t sellCoupon(const char* item, const char* price)
{
    const Driver& d = driver();
    for (const int32_t code :
         {d.Tarvonix_FI_AbreCupom(""),
          d.Tarvonix_FI_VendeItem("7891000100103", item, "1800", "I", "1", 2, price, "$", "0,00"),
          d.Tarvonix_FI_IniciaFechamentoCupom("D", "$", "0,00"), d.Tarvonix_FI_EfetuaFormaPagamento("Dinheiro", price),
          d.Tarvonix_FI_TerminaFechamentoCupom("Obrigado")})
        if (code != 1)
            return code;
    return 1;
}

// A clean status after a call that returned 1: the printer did it.
bool done(int32_t code)
{
    const Status s = code == 1 ? status() : Status{};
    return code == 1 && s.ack == 6 && s.st1 == 0 && s.st2 == 0;
}

// Coupons of one item of 1,00, `rounds` times, on a printer that others
// sell on too: an item may go into another's coupon, a closing close
// another's. The items sold and coupons opened that were answered done.
struct Sold {
    int items = 0, opened = 0;
};

Sold sellAmongOthers(int rounds, const char* item)
{
    const Driver& d = driver();
    Sold sold;
    for (int i = 0; i < rounds; ++i) {
        sold.opened += done(d.Tarvonix_FI_AbreCupom("")) ? 1 : 0;
        sold.items += done(d.Tarvonix_FI_VendeItem("1", item, "1800", "I", "1", 2, "1,00", "$", "0,00")) ? 1 : 0;
        d.Tarvonix_FI_IniciaFechamentoCupom("D", "$", "0,00");
        d.Tarvonix_FI_EfetuaFormaPagamento("Dinheiro", "1000,00");
        d.Tarvonix_FI_TerminaFechamentoCupom("");
    }
    return sold;
}

// The grand total in cents.
long long cents(const std::string& amount)
{
    return std::atoll(amount.c_str());
}

// ---- the cases --------------------------------------------------------------------

std::string ownPath()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return utf8(path);
}

void theFunctionsAreExportedByTheirPlainNames(HMODULE dll)
{
    const std::vector<std::string> missing = bind(dll, driver());
    check(missing.empty(), "funções sem nome simples: " + (missing.empty() ? std::string() : missing[0]));
    check(!GetProcAddress(dll, "_Tarvonix_FI_LeituraX@0") && !GetProcAddress(dll, "Tarvonix_FI_LeituraX@0"),
          "um nome decorado exportado");
}

// A day of a shop, on a printer in a folder with accents in its name.
void aShopDay(const std::string& root)
{
    const Driver& d = driver();
    const std::string shop = root + "\\Caixa 1 \xC3\xA0 P\xC3\xA3o";
    makeFolder(shop);
    makeFolder(shop + "\\estado");
    writeFile(shop + "\\Ondrixal.ini", iniText("StateDir=estado"));
    enter(shop);

    checkCode(sellCoupon("Caf\xE9 torrado", "19,80"), 1, "um cupom vendido");
    const Status clean = status();
    check(clean.ack == 6 && clean.st1 == 0 && clean.st2 == 0, "o status depois do cupom: 6,0,0");

    checkCode(d.Tarvonix_FI_AbreCupom(""), 1, "o cupom a cancelar, aberto");
    checkCode(d.Tarvonix_FI_VendeItem("2", "P\xE3o franc\xEAs", "1800", "I", "3", 2, "0,50", "$", "0,00"), 1,
              "um item no cupom a cancelar");
    checkCode(d.Tarvonix_FI_CancelaCupom(), 1, "o cupom cancelado");
    check(answer(d.Tarvonix_FI_NumeroCuponsCancelados) == "0001", "um cupom cancelado");
    checkCode(d.Tarvonix_FI_RecebimentoNaoFiscal("01", "Dinheiro", "10,00"), 1, "um recebimento não fiscal");
    checkCode(d.Tarvonix_FI_LeituraX(), 1, "a leitura X");
    checkCode(d.Tarvonix_FI_ReducaoZ("", ""), 1, "a redução Z");
    checkCode(d.Tarvonix_FI_LeituraMemoriaFiscalReducao("1", "1"), 1, "a leitura da memória fiscal");

    const Counters after = counters();
    check(after.reductions == "0001", "uma redução: " + after.reductions);
    check(cents(after.grandTotal) == 2130, "o grande total, do cupom vendido e do cancelado: " + after.grandTotal);

    const std::string roll = readFile(shop + "\\estado\\Bobina.txt");
    check(contains(roll, "PADARIA SÃO JOÃO"), "o dono do ini em Windows-1252, na bobina em UTF-8");
    check(contains(roll, "Café torrado"), "o item na bobina");
    check(contains(roll, "LEITURA X"), "a leitura X na bobina");

    const std::string reply = readFile(shop + "\\estado\\Retorno.txt");
    check(allCrlf(reply), "Retorno.txt com CRLF");
    check(allCrlf(readFile(shop + "\\estado\\Status.txt")), "Status.txt com CRLF");
}

// Refused arguments: a clear refusal, nothing changed, the answer files in
// Windows-1252 with CRLF.
void badArgumentsAreRefused(const std::string& root)
{
    const Driver& d = driver();
    const std::string shop = root + "\\argumentos";
    makeFolder(shop);
    makeFolder(shop + "\\estado");
    writeFile(shop + "\\Ondrixal.ini", iniText("StateDir=estado"));
    enter(shop);
    checkCode(sellCoupon("Arroz", "5,00"), 1, "um cupom antes das recusas");
    const std::string coupon = answer(d.Tarvonix_FI_NumeroCupom);
    checkCode(d.Tarvonix_FI_AbreCupom(std::string(40, '1').c_str()), -2, "um CPF de 40 dígitos");
    check(answer(d.Tarvonix_FI_NumeroCupom) == coupon, "nenhum cupom aberto pela recusa");

    checkCode(d.Tarvonix_FI_AbreCupom(""), 1, "um cupom aberto");
    checkCode(d.Tarvonix_FI_VendeItem("1", "Arroz", "1800", "I", "1", 2, "5,00", "$", "0,00"), 1, "um item");
    const std::string subtotal = answer(d.Tarvonix_FI_SubTotal);
    checkCode(d.Tarvonix_FI_VendeItem("", "Arroz", "1800", "I", "1", 2, "5,00", "$", "0,00"), -2, "um item sem código");
    const std::string reply = readFile(shop + "\\estado\\Retorno.txt");
    check(contains(reply, "Retorno: -2\r\n"), "a recusa em Retorno.txt");
    check(contains(reply,
                   "c\xF3"
                   "digo") &&
              !contains(reply,
                        "c\xC3\xB3"
                        "digo"),
          "o motivo em Windows-1252: " + reply);
    check(answer(d.Tarvonix_FI_SubTotal) == subtotal, "o subtotal como antes da recusa: " + subtotal);
    checkCode(d.Tarvonix_FI_CancelaCupom(), 1, "o cupom aberto, cancelado");
}

// The printer's conditions, set in the ini.
void theConditionsOfTheIni(const std::string& root)
{
    const Driver& d = driver();
    const std::string shop = root + "\\condicoes";
    makeFolder(shop);
    makeFolder(shop + "\\estado");
    enter(shop);
    const std::string roll = shop + "\\estado\\Bobina.txt";

    writeFile(shop + "\\Ondrixal.ini", iniText("StateDir=estado", "Power=off"));
    checkCode(d.Tarvonix_FI_LeituraX(), -6, "a impressora desligada");

    writeFile(shop + "\\Ondrixal.ini", iniText("StateDir=estado", "Paper=out"));
    checkCode(d.Tarvonix_FI_LeituraX(), 1, "a leitura X sem papel");
    check((status().st1 & 0x80) != 0, "o bit de fim de papel");
    check(readFile(roll).empty(), "nada impresso sem papel");

    writeFile(shop + "\\Ondrixal.ini", iniText("StateDir=estado", "ReplyLost=yes"));
    checkCode(d.Tarvonix_FI_LeituraX(), 0, "a resposta perdida");
    check(contains(readFile(roll), "LEITURA X"), "o comando de resposta perdida teve efeito");
}

// No ini anywhere: -4, and Retorno.txt in the user's local application data
// names every place searched; then the ini of the user's application data
// is found, and the state goes to the local application data.
void theIniIsLookedForAsAWindowsDriverDoes(const std::string& root)
{
    const Driver& d = driver();
    const std::string user = root + "\\usuario";
    const std::string roaming = user + "\\Roaming", local = user + "\\Local", machine = root + "\\ProgramData";
    for (const std::string& folder : {user, roaming, local, machine, root + "\\sem ini"})
        makeFolder(folder);
    setVariable("APPDATA", roaming);
    setVariable("LOCALAPPDATA", local);
    setVariable("PROGRAMDATA", machine);
    enter(root + "\\sem ini");

    checkCode(d.Tarvonix_FI_LeituraX(), -4, "sem Ondrixal.ini");
    const std::string reply = readFile(local + "\\Ondrixal\\Retorno.txt");
    check(allCrlf(reply), "Retorno.txt sem ini, com CRLF");
    const std::string program = ownPath().substr(0, ownPath().rfind('\\'));
    for (const std::string& place : {root + "\\sem ini\\Ondrixal.ini", program + "\\Ondrixal.ini",
                                     roaming + "\\Ondrixal\\Ondrixal.ini", machine + "\\Ondrixal\\Ondrixal.ini"})
        check(contains(reply, cp1252(place)), "o lugar procurado: " + place + "\n" + reply);
    const size_t working = reply.find("sem ini\\Ondrixal.ini"), roamingAt = reply.find("Roaming\\Ondrixal"),
                 machineAt = reply.find("ProgramData\\Ondrixal");
    check(working < roamingAt && roamingAt < machineAt, "a ordem da procura");

    makeFolder(machine + "\\Ondrixal");
    writeFile(machine + "\\Ondrixal\\Ondrixal.ini", iniText("StateDir=C:\\nao-existe"));
    makeFolder(roaming + "\\Ondrixal");
    writeFile(roaming + "\\Ondrixal\\Ondrixal.ini", iniText(""));
    checkCode(d.Tarvonix_FI_LeituraX(), 1, "o ini do usuário antes do da máquina");
    check(exists(local + "\\Ondrixal\\memoria.db"), "o estado nos dados locais do usuário");
}

// Several programs on one printer at once: no call lost, every sale and
// coupon answered done is counted, and nothing else.
void severalProgramsOnOnePrinter(const std::string& root)
{
    const Driver& d = driver();
    const std::string shop = root + "\\varios";
    makeFolder(shop);
    makeFolder(shop + "\\estado");
    writeFile(shop + "\\Ondrixal.ini", iniText("StateDir=estado"));
    enter(shop);
    checkCode(sellCoupon("Leite", "4,50"), 1, "um cupom antes dos outros programas");
    const int before = std::atoi(answer(d.Tarvonix_FI_NumeroCupom).c_str());
    const long long totalBefore = cents(answer(d.Tarvonix_FI_GrandeTotal));

    constexpr int kPrograms = 4, kCoupons = 6;
    Sold sold;
    // Their counts come back in their exit codes; their own report goes nowhere.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE nowhere = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherited, OPEN_EXISTING, 0, nullptr);
    std::vector<PROCESS_INFORMATION> children;
    for (int i = 0; i < kPrograms; ++i) {
        std::wstring command =
            L"\"" + wide(ownPath()) + L"\" vende \"" + wide(shop) + L"\" " + std::to_wstring(kCoupons) + L" Leite";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = startup.hStdError = nowhere;
        PROCESS_INFORMATION child{};
        if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child))
            children.push_back(child);
    }
    CloseHandle(nowhere);
    check(children.size() == kPrograms, "os programas iniciados");
    for (const PROCESS_INFORMATION& child : children) {
        WaitForSingleObject(child.hProcess, INFINITE);
        DWORD exitCode = 1;
        GetExitCodeProcess(child.hProcess, &exitCode);
        check(exitCode >= 1000000, "o programa terminou contando suas vendas");
        sold.items += static_cast<int>(exitCode / 1000 % 1000);
        sold.opened += static_cast<int>(exitCode % 1000);
        CloseHandle(child.hProcess);
        CloseHandle(child.hThread);
    }
    const int after = std::atoi(answer(d.Tarvonix_FI_NumeroCupom).c_str());
    check(sold.opened > 0 && after == before + sold.opened,
          "cada cupom aberto contado: " + std::to_string(after - before) + " de " + std::to_string(sold.opened));
    check(cents(answer(d.Tarvonix_FI_GrandeTotal)) == totalBefore + 100 * sold.items,
          "cada item vendido no grande total");
}

// A state folder named with its drive letter and backslashes, past MAX_PATH.
void aLongPathWithItsDriveLetter(const std::string& root)
{
    std::string state = root;
    for (int i = 0; state.size() < 300; ++i) {
        state += "\\pasta de n\xC3\xBAmero " + std::to_string(i);
        makeFolder(state);
    }
    const std::string shop = root + "\\longo";
    makeFolder(shop);
    writeFile(shop + "\\Ondrixal.ini", iniText("StateDir=" + cp1252(state)));
    enter(shop);
    checkCode(sellCoupon("Manteiga", "8,00"), 1, "um cupom num caminho longo");
    check(contains(readFile(state + "\\Bobina.txt"), "Manteiga"), "a bobina no caminho longo");
}

int report()
{
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const HMODULE dll = LoadLibraryW(L"Ondrixal.dll");
    if (!dll) {
        std::printf("Ondrixal.dll não carregou\n0 passed, 1 failed\n");
        return 1;
    }
    const std::string mode = argc > 1 ? utf8(argv[1]) : std::string();
    if (mode == "vende" && argc == 5) {
        bind(dll, driver());
        enter(utf8(argv[2]));
        const Sold sold = sellAmongOthers(_wtoi(argv[3]), utf8(argv[4]).c_str());
        std::printf("itens=%d abertos=%d\n", sold.items, sold.opened);
        return 1000000 + sold.items * 1000 + sold.opened; // to ShopDay.exe, which started it
    }
    if (mode == "trava" && argc == 4) {
        // The DLL's lock: the first byte of estado.lock, with LockFileEx.
        const HANDLE lock =
            CreateFileW((wide(utf8(argv[2])) + L"\\estado\\estado.lock").c_str(), GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS, 0, nullptr);
        OVERLAPPED start{};
        const bool locked = LockFileEx(lock, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &start);
        std::printf(locked ? "travado\n" : "sem trava\n");
        std::fflush(stdout);
        Sleep(static_cast<DWORD>(_wtoi(argv[3])));
        CloseHandle(lock);
        return locked ? 0 : 1;
    }
    if (mode == "leitura" && argc == 3) {
        bind(dll, driver());
        enter(utf8(argv[2]));
        printCounters();
        return 0;
    }

    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    // Wine gives the ids of ended processes again: the time makes the folder new.
    const std::string root = utf8(temp) + "Ondrixal testes " + std::to_string(GetCurrentProcessId()) + "-" +
        std::to_string(GetTickCount64());
    makeFolder(root);
    theFunctionsAreExportedByTheirPlainNames(dll);
    if (failed)
        return report();
    aShopDay(root);
    badArgumentsAreRefused(root);
    theConditionsOfTheIni(root);
    severalProgramsOnOnePrinter(root);
    aLongPathWithItsDriveLetter(root);
    theIniIsLookedForAsAWindowsDriverDoes(root);
    return report();
}
