/*
 * Gives each test its own component-library environment. The constructor makes a temporary folder,
 * points XDG_CONFIG_HOME at it so that registrations land there, and loads the library from the
 * build folder, throwing if any step fails. The destructor removes the folder and puts the
 * variable back as it was, or unsets it. Create reaches a new IDispatch object through the
 * library's class factory, and the free helpers build the Python command and read whole files.
 */
#include "ServerLibrary.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <dlfcn.h>
#include <unistd.h>

#include "writer/com/automation/IClassFactory.h"
#include "writer/com/automation/Identifiers.h"

using namespace quillot::com;

ServerLibrary::ServerLibrary() {
    char folder[] = "/tmp/quillot-com-test-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        throw std::runtime_error("no temporary folder");
    }
    m_configFolder = folder;
    // Whether the variable was set is kept apart from its value, so that an unset variable comes
    // back unset rather than empty.
    if (const char* home = std::getenv("XDG_CONFIG_HOME")) {
        m_hadConfigHome = true;
        m_savedConfigHome = home;
    }
    setenv("XDG_CONFIG_HOME", folder, 1);
    std::string error;
    m_library = ComponentLibrary::Load(Path(), error);
    if (!m_library) {
        throw std::runtime_error(error);
    }
}

ServerLibrary::~ServerLibrary() {
    std::filesystem::remove_all(m_configFolder);
    if (m_hadConfigHome) {
        setenv("XDG_CONFIG_HOME", m_savedConfigHome.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

std::filesystem::path ServerLibrary::Path() {
    return std::filesystem::path(JOYVANE_BIN_DIR) / "libquillot.so";
}

DispatchObject ServerLibrary::Create(const GUID& classId) const {
    IClassFactory* factory = nullptr;
    // On failure an empty DispatchObject is returned; the factory is released as soon as the
    // instance has been asked for.
    if (quillot::Failed(m_library->GetClassObject(classId, IID_IClassFactory,
                                                  reinterpret_cast<void**>(&factory)))) {
        return DispatchObject();
    }
    IDispatch* object = nullptr;
    factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&object));
    factory->Release();
    return DispatchObject(object);
}

#ifdef __SANITIZE_ADDRESS__
extern "C" void __asan_init();

// python3 loads the instrumented library, so the sanitizer runtime, located through the address of
// __asan_init, is preloaded into it; leak reports from the interpreter are switched off.
std::string PythonCommand() {
    Dl_info runtime{};
    dladdr(reinterpret_cast<void*>(&__asan_init), &runtime);
    return std::string("LD_PRELOAD='") + runtime.dli_fname +
           "' ASAN_OPTIONS=detect_leaks=0 PYTHONPATH='" JOYVANE_BIN_DIR "/python' python3";
}
#else
std::string PythonCommand() { return "PYTHONPATH='" JOYVANE_BIN_DIR "/python' python3"; }
#endif

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A missing file gives an empty string.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
