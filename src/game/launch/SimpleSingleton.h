#pragma once
// A plain object made once, on first use, and kept until the process ends. There is no way to
// replace or drop it, so callers may keep the reference it returns.

template <class T>
class SimpleSingleton {
public:
    static T& GetSingleton() {
        // Made on first use and deliberately never destroyed: managers reached during static
        // destruction (at exit) must still be there.
        static T* const instance = new T();
        return *instance;
    }

protected:
    SimpleSingleton() = default;
    ~SimpleSingleton() = default;

public:
    SimpleSingleton(const SimpleSingleton&) = delete;
    SimpleSingleton& operator=(const SimpleSingleton&) = delete;
};
