#pragma once
// A session object created on first use and released on demand: a later use after the release
// creates a fresh, empty object, as the program's module-level objects behave.
#include <memory>

namespace plataforma {

template <class T>
class AutoInstancia {
  public:
    T* operator->() { return &Obj(); }
    T& operator*() { return Obj(); }
    T& Obj() {
        if (!p_) p_ = std::make_unique<T>();
        return *p_;
    }
    bool Existe() const { return p_ != nullptr; }
    void Libera() { p_.reset(); }

  private:
    std::unique_ptr<T> p_;
};

}  // namespace plataforma
