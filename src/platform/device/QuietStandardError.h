#pragma once
// Points standard error at /dev/null while it lives, for library calls that print their own
// diagnostics there (the sound libraries probing for a device print a dozen lines when there is
// none); the caller reports the outcome itself afterwards. Only for short calls at start-up:
// anything else written to standard error meanwhile is lost too.
namespace platform {

class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int _saved = -1;  // the real standard error, restored at the end; -1 when nothing was changed
};

}  // namespace platform
