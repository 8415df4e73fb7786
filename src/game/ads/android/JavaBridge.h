#pragma once
// The few JNI calls the Android side of the ad bridge needs, as an interface of our own: the
// Android back-end implements it over the JNI (attach the thread, find the class, call the static
// method, release the local references); tests implement it with a recorder. Class names are
// dotted Java names ("com.corvex.utils.mopub.AdManager"). Arguments are texts, 32-bit integers
// and booleans.
#include <cstdint>
#include <span>
#include <string>
#include <variant>

using JavaArg = std::variant<std::string, std::int32_t, bool>;

class IJavaBridge {
public:
    virtual ~IJavaBridge() = default;

    // Makes one object of the class with its constructor without arguments; false when the class
    // or the constructor is missing.
    virtual bool NewObject(const std::string& className) = 0;
    // A static method returning nothing.
    virtual void CallStatic(const std::string& className, const std::string& method,
                            std::span<const JavaArg> args) = 0;
    // A static method returning a boolean (false when the call fails).
    virtual bool CallStaticBoolean(const std::string& className, const std::string& method,
                                   std::span<const JavaArg> args) = 0;
};
