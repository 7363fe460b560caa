// Scene objects: a named, tagged node of the tree with a rectangle on the canvas and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {

class Component;
class World;

class Object final : public Tracked {
public:
    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // Game time at which the object was last shown (made active, or created active).
    double ActivatedAt() const { return activatedAt_; }

    Object* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    // A new child at the end of the children, active, tag "Untagged".
    Object& AddChild(std::string name);
    // The first direct child of that name, or none.
    Object* FindChild(std::string_view name) const;
    // Moves this object under `parent` (or to the roots for nullptr), keeping its local layout.
    void SetParent(Object* parent);
    // Object names from the root down, joined with "/".
    std::string Path() const;

    // Layout relative to the anchor point of the parent (a roots' parent is the canvas), y
    // downwards, in canvas pixels.
    Rect rect;
    // The point of the parent that `rect` is relative to, as fractions of the parent's size:
    // (0, 0) its top-left corner, (0.5, 0.5) its centre.
    Vec2 anchor;
    // An extra offset on top of the layout, x right and y up, as animations and slides use it.
    Vec2 localPosition;
    // Scales this object and everything below it around its own top-left corner.
    float localScale = 1.0f;
    // Draw order among the roots: higher is drawn later (in front). Children follow their parent.
    int sortingOrder = 0;

    Rect WorldRect() const;
    // The scale of this object and all above it.
    float WorldScale() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !IsComponentGone(*component))
                return match;
        return nullptr;
    }
    // The component the object must have, for code that cannot go on without it: a missing
    // one throws MissingReference, which names the object and the component.
    template <class T>
    T& RequireComponent() const {
        if (T* found = GetComponent<T>()) return *found;
        ThrowMissingComponent(typeid(T), false);
    }
    template <class T>
    T& RequireComponentInChildren() const {
        if (T* found = GetComponentInChildren<T>()) return *found;
        ThrowMissingComponent(typeid(T), true);
    }
    // This object first, then its descendants in tree order, active or not.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_)
            if (T* found = child->GetComponentInChildren<T>()) return found;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out) const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !IsComponentGone(*component))
                out.push_back(match);
        for (const auto& child : children_) child->GetComponentsInChildren(out);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Destruction was asked for; the object is freed at the end of the frame.
    bool IsDestroyed() const { return IsGone(); }
    World& GetWorld() const { return *world_; }

private:
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type, bool orBelow) const;
    friend class World;
    Object(World& world, std::string name, Object* parent);

    void Attach(std::unique_ptr<Component> component);
    static bool IsComponentGone(const Component& component);
    void MarkDestroyed();

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool keptAcrossLoads_ = false;
    bool template_ = false;  // a template of a prefab: outside the scene, never called
    double activatedAt_ = 0.0;
    Object* parent_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
