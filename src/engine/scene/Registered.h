#pragma once

#include <vector>

namespace gabblo {

/// Lists every living `T` in order of creation, for the engine pass that works on them all. Main thread only.
template <class T>
class Registered {
public:
    static std::vector<T*> All() {
        std::vector<T*> all;
        all.reserve(entries.size());
        for (Registered* entry : entries) all.push_back(static_cast<T*>(entry));
        return all;
    }

protected:
    Registered() { entries.push_back(this); }
    ~Registered() { std::erase(entries, this); }

private:
    static inline std::vector<Registered*> entries;
};

}  // namespace gabblo
