/*
 * Appends one line to a log file; a disabled call writes nothing and still counts as a success.
 */
#include "Classes/util/ErrorLog.h"

#include "tavixsupport/file/cFileSupport.h"

bool g_PrintLog(const std::string& message, const std::string& file, bool enabled) {
    if (!enabled) return true;
    const auto* files = nsTavixsuport::cFileSupport::GetInstance();
    const auto log = files->GetWriteFile(file.empty() ? files->GetLogFileName() : file, "a");
    return log && std::fprintf(log.get(), "%s\n", message.c_str()) >= 0;
}
