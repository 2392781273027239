// A printer of a benchmark's own: a scratch directory with its Ondrixal.ini,
// made the working directory, where the driver and the printer's window find
// it; removed with the object.
#pragma once

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

class ScratchPrinter {
public:
    // `settings`: the ini's sections after its [Paths] and [Identity].
    explicit ScratchPrinter(const std::string& settings)
    {
        char pattern[] = "/tmp/ondrixal-bench-XXXXXX";
        if (!mkdtemp(pattern))
            throw std::runtime_error("no scratch directory");
        dir_ = pattern;
        setenv("XDG_CONFIG_HOME", (dir_ + "/config").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (dir_ + "/config-dirs").c_str(), 1);
        mkdir(path("state").c_str(), 0755);
        std::ofstream(path("Ondrixal.ini"), std::ios::binary)
            << "[Paths]\nStateDir=state\n"
               "[Identity]\nSerialNumber=OX0000000000042\nOwner=MERCADO EXEMPLO LTDA\n"
               "CNPJ=12.345.678/0001-95\nIE=111.222.333.444\n"
            << settings;
        if (chdir(dir_.c_str()) != 0)
            throw std::runtime_error("cannot enter " + dir_);
    }
    ~ScratchPrinter()
    {
        if (chdir("/tmp") == 0)
            std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    ScratchPrinter(const ScratchPrinter&) = delete;
    ScratchPrinter& operator=(const ScratchPrinter&) = delete;
    const std::string& dir() const { return dir_; }
    std::string path(const std::string& relative) const { return dir_ + "/" + relative; }

private:
    std::string dir_;
};
