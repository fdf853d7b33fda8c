#pragma once
// An owning pointer that copies what it points to when it is copied: for
// tables of records held by pointer (so that their addresses stay put while
// the table grows) that must still copy as a whole. The copy is assigned to
// a default-made T, since some records' copy constructors make a new record
// from an old one (a type drawn from another starts without its name and
// effects) where an assignment copies it whole.

#include <memory>
#include <utility>

template <typename T>
class CClonePtr : public std::unique_ptr<T> {
public:
    using std::unique_ptr<T>::unique_ptr;
    using std::unique_ptr<T>::operator=;

    CClonePtr() = default;
    CClonePtr(std::unique_ptr<T>&& owned) noexcept : std::unique_ptr<T>(std::move(owned)) {}
    CClonePtr(const CClonePtr& other) : std::unique_ptr<T>(Copy(other)) {}
    CClonePtr& operator=(const CClonePtr& other) {
        if (this != &other) std::unique_ptr<T>::operator=(Copy(other));
        return *this;
    }
    CClonePtr(CClonePtr&&) noexcept = default;
    CClonePtr& operator=(CClonePtr&&) noexcept = default;
    ~CClonePtr() = default;

private:
    static std::unique_ptr<T> Copy(const CClonePtr& other) {
        if (!other) return nullptr;
        auto copy = std::make_unique<T>();
        *copy = *other;
        return copy;
    }
};
