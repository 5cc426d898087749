#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/physics/BodyId.h"
#include "platform/physics/JointDesc.h"
#include "platform/physics/JointId.h"

class btDiscreteDynamicsWorld;
class btTypedConstraint;

namespace platform {

class BodyTable;

/// The joints of a PhysicsWorld and their Bullet constraints. A constraint points at its bodies' Bullet
/// objects, which are rebuilt on a change of kind, so it exists only while both bodies are in the Bullet
/// world: it is dropped before either leaves or is rebuilt, and made again by the next Connect.
class JointTable {
public:
    explicit JointTable(btDiscreteDynamicsWorld& world);
    ~JointTable();
    JointTable(const JointTable&) = delete;
    JointTable& operator=(const JointTable&) = delete;

    JointId Add(const JointDesc& desc);
    void Remove(JointId id);
    /// Whether the joint holds its bodies now.
    bool IsConnected(JointId id) const;

    /// Must run before `body`'s Bullet object leaves the world or is rebuilt.
    void Release(BodyId body);
    /// Makes the constraints of the joints whose two bodies are in the world, one of them at least
    /// simulated: between kinematic parts a joint has nothing to do.
    void Connect(const BodyTable& bodies);

private:
    struct Joint {
        JointDesc desc;
        std::unique_ptr<btTypedConstraint> constraint;
    };

    void Disconnect(Joint& joint);

    btDiscreteDynamicsWorld& world_;
    /// Ordered by id, so the solver meets the constraints in the order the joints were made.
    std::map<std::uint32_t, Joint> joints_;
    std::uint32_t next_ = 1;
};

}  // namespace platform
