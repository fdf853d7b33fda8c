#include "platform/ui/Desktop.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include "platform/ui/detail/UiSystem.h"

namespace {

constexpr const char* kOpener = "xdg-open";
// How long the opener may take to start, in real milliseconds.
constexpr int kStartMs = 5000;

CDesktop::LaunchHook& Hook() {
    static CDesktop::LaunchHook hook;
    return hook;
}

bool Launch(const std::string& program, const std::vector<std::string>& args,
            const std::string& workDir) {
    if (Hook()) return Hook()(program, args, workDir);
    CUiSystem::Ensure();
    QStringList list;
    for (const std::string& a : args) list << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), list,
                                   QString::fromStdString(workDir));
}

// The opener runs as our child, watched until it ends: its exit status
// tells whether a browser took the page. It is not detached, so a program
// that ends first takes the opener with it (not the browser it started).
bool Watch(const std::string& program, const std::vector<std::string>& args,
           const CDesktop::Failure& failed) {
    CUiSystem::Ensure();
    auto* process = new QProcess(QCoreApplication::instance());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int code, QProcess::ExitStatus status) {
                         if ((status != QProcess::NormalExit || code != 0) && failed) failed();
                         process->deleteLater();
                     });
    QStringList list;
    for (const std::string& a : args) list << QString::fromStdString(a);
    process->start(QString::fromStdString(program), list);
    if (process->waitForStarted(kStartMs)) return true;
    delete process;
    return false;
}

bool IsWebAddress(const std::string& text) {
    return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0 ||
           text.rfind("file:", 0) == 0;
}

// A local page that exists, or a web address, handed to the opener.
bool StartOpener(const std::string& urlOrPath, const CDesktop::Failure& failed) {
    if (urlOrPath.empty()) return false;
    std::string address = urlOrPath;
    if (!IsWebAddress(urlOrPath)) {
        const QFileInfo file(QString::fromStdString(urlOrPath));
        if (!file.isFile()) return false;
        address = QUrl::fromLocalFile(file.absoluteFilePath()).toString().toStdString();
    }
    if (Hook()) return Hook()(kOpener, {address}, "");
    return Watch(kOpener, {address}, failed);
}

}  // namespace

bool CDesktop::OpenPage(const std::string& urlOrPath, Failure failed) {
    const bool opened = StartOpener(urlOrPath, failed);
    if (!opened && failed) failed();
    return opened;
}

bool CDesktop::StartProgram(const std::string& absolutePath, const std::vector<std::string>& args,
                            const std::string& workDir) {
    if (absolutePath.empty() || absolutePath.front() != '/') return false;
    return Launch(absolutePath, args, workDir);
}

void CDesktop::SetLaunchHook(LaunchHook hook) {
    Hook() = std::move(hook);
}
