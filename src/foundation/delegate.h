// A member function bound to its object: two words, no allocation.
#pragma once

namespace kvdocx {

template <typename... Arguments>
class Delegate {
public:
    using Thunk = void (*)(void*, Arguments...);

    constexpr Delegate() = default;
    constexpr Delegate(void* object, Thunk thunk) : object_(object), thunk_(thunk) {}

    void operator()(Arguments... arguments) const { thunk_(object_, arguments...); }
    explicit operator bool() const { return thunk_ != nullptr; }

private:
    void* object_ = nullptr;
    Thunk thunk_ = nullptr;
};

template <auto Method, typename Object>
struct BoundMethod {
    Object* object;

    template <typename... Arguments>
    operator Delegate<Arguments...>() const
    {
        return {object,
                [](void* self, Arguments... arguments) { (static_cast<Object*>(self)->*Method)(arguments...); }};
    }
};

// Bind<&Reader::OnChild>(this) converts to the Delegate that the method's parameters fit.
template <auto Method, typename Object>
constexpr BoundMethod<Method, Object> Bind(Object* object)
{
    return {object};
}

}  // namespace kvdocx
