#include "experimental/harnesses/crowd_simulator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Torvik::Experimental::Harnesses {
namespace {

using Engine::Vector2;

/// Below this, two bounds count as parallel.
constexpr float kParallel = 1e-5f;

/// Positive when `b` turns anticlockwise from `a`.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

float LengthSquared(Vector2 v) {
    return glm::dot(v, v);
}

/// The way back from `apart`: any way will do when it is nought.
Vector2 AwayFrom(Vector2 apart) {
    const float length = glm::length(apart);
    return length > 0.0f ? -apart / length : Vector2(1.0f, 0.0f);
}

/// How far `velocity` lies on the forbidden side of the bound; not positive where it is allowed.
float Breach(const VelocityBound& bound, Vector2 velocity) {
    return Cross(bound.direction, bound.point - velocity);
}

/// The best velocity on bound `index` within the speed disc that the bounds before it allow: the one nearest
/// `preferred`, or, when `preferred` is a direction, the one furthest along it. False if there is none.
bool SolveOnBound(const std::vector<VelocityBound>& bounds, std::size_t index, float maxSpeed, Vector2 preferred,
                  bool preferredIsDirection, Vector2& result) {
    const VelocityBound& bound = bounds[index];
    const float along = glm::dot(bound.point, bound.direction);
    const float discriminant = along * along + maxSpeed * maxSpeed - LengthSquared(bound.point);
    if (discriminant < 0.0f) {
        return false;
    }
    const float root = std::sqrt(discriminant);
    float from = -along - root;
    float to = -along + root;
    for (std::size_t i = 0; i < index; ++i) {
        const VelocityBound& other = bounds[i];
        const float denominator = Cross(bound.direction, other.direction);
        const float numerator = Cross(other.direction, bound.point - other.point);
        if (std::abs(denominator) <= kParallel) {
            if (numerator < 0.0f) {
                return false;
            }
            continue;
        }
        const float t = numerator / denominator;
        if (denominator >= 0.0f) {
            to = std::min(to, t);
        } else {
            from = std::max(from, t);
        }
        if (from > to) {
            return false;
        }
    }
    float t = 0.0f;
    if (preferredIsDirection) {
        t = glm::dot(preferred, bound.direction) > 0.0f ? to : from;
    } else {
        t = std::clamp(glm::dot(bound.direction, preferred - bound.point), from, to);
    }
    result = bound.point + t * bound.direction;
    return true;
}

/// The best velocity that every bound allows, as `SolveOnBound` ranks them. Returns the number of the first bound that
/// cannot be met with those before it, leaving `result` the best for those; the count of the bounds when all are met.
std::size_t SolveAll(const std::vector<VelocityBound>& bounds, float maxSpeed, Vector2 preferred,
                     bool preferredIsDirection, Vector2& result) {
    if (preferredIsDirection) {
        result = preferred * maxSpeed;
    } else if (LengthSquared(preferred) > maxSpeed * maxSpeed) {
        result = glm::normalize(preferred) * maxSpeed;
    } else {
        result = preferred;
    }
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (Breach(bounds[i], result) > 0.0f) {
            const Vector2 before = result;
            if (!SolveOnBound(bounds, i, maxSpeed, preferred, preferredIsDirection, result)) {
                result = before;
                return i;
            }
        }
    }
    return bounds.size();
}

/// From bound `first` on, where `result` breaks the bounds: moves it to where the worst breach is least. Each breached
/// bound in turn is weighed against those before it along the lines where the two are breached equally; the best
/// point along those lines is the furthest into the bound's allowed side.
void BreakLeast(const std::vector<VelocityBound>& bounds, std::size_t first, float maxSpeed, Vector2& result) {
    float worst = 0.0f;
    std::vector<VelocityBound> balanced;
    for (std::size_t i = first; i < bounds.size(); ++i) {
        const VelocityBound& bound = bounds[i];
        if (Breach(bound, result) <= worst) {
            continue;
        }
        balanced.clear();
        for (std::size_t j = 0; j < i; ++j) {
            const VelocityBound& other = bounds[j];
            VelocityBound line;
            const float crossing = Cross(bound.direction, other.direction);
            if (std::abs(crossing) <= kParallel) {
                if (glm::dot(bound.direction, other.direction) > 0.0f) {
                    // The same way: whichever is met more strictly decides alone.
                    continue;
                }
                line.point = 0.5f * (bound.point + other.point);
            } else {
                const float t = Cross(other.direction, bound.point - other.point) / crossing;
                line.point = bound.point + t * bound.direction;
            }
            line.direction = glm::normalize(other.direction - bound.direction);
            balanced.push_back(line);
        }
        const Vector2 before = result;
        const Vector2 inwards{-bound.direction.y, bound.direction.x};
        if (SolveAll(balanced, maxSpeed, inwards, true, result) < balanced.size()) {
            // Only rounding can get here: the point that it had already met these bounds.
            result = before;
        }
        worst = Breach(bound, result);
    }
}

void RequireSettings(const CrowdAgentSettings& settings) {
    const bool lengths =
        std::isfinite(settings.neighborDist) && settings.neighborDist >= 0.0f && std::isfinite(settings.timeHorizon) &&
        settings.timeHorizon > 0.0f && std::isfinite(settings.timeHorizonObst) && settings.timeHorizonObst > 0.0f &&
        std::isfinite(settings.radius) && settings.radius >= 0.0f && std::isfinite(settings.maxSpeed) &&
        settings.maxSpeed >= 0.0f && std::isfinite(settings.velocity.x) && std::isfinite(settings.velocity.y);
    if (!lengths || settings.maxNeighbors < 0) {
        throw std::invalid_argument(fmt::format(
            "crowd agent settings out of range: neighbour distance {}, at most {} neighbours, time horizons {} and {}, "
            "radius {}, maximum speed {}",
            settings.neighborDist, settings.maxNeighbors, settings.timeHorizon, settings.timeHorizonObst,
            settings.radius, settings.maxSpeed));
    }
}

}  // namespace

VelocityBound AvoidanceBound(Vector2 position, Vector2 velocity, Vector2 otherPosition, Vector2 otherVelocity,
                             float combinedRadius, float horizon, float timeStep, float share) {
    const Vector2 apart = otherPosition - position;
    const Vector2 closing = velocity - otherVelocity;
    const float distanceSquared = LengthSquared(apart);
    const float radiusSquared = combinedRadius * combinedRadius;
    VelocityBound bound;
    // The smallest change of the relative velocity that takes it out of the forbidden cone.
    Vector2 change{0.0f};
    // The forbidden relative velocities are a cone towards the other, cut off by the disc of those that meet it just
    // at the horizon; for discs that already overlap, by the disc of those that part them within one step.
    const float reach = distanceSquared > radiusSquared ? 1.0f / horizon : 1.0f / timeStep;
    const Vector2 fromCutOff = closing - reach * apart;
    const float cutOffSquared = LengthSquared(fromCutOff);
    const float towards = glm::dot(fromCutOff, apart);
    if (distanceSquared <= radiusSquared || (towards < 0.0f && towards * towards > radiusSquared * cutOffSquared)) {
        // Nearest the cut-off disc's edge.
        const float length = std::sqrt(cutOffSquared);
        const Vector2 outwards = length > 0.0f ? fromCutOff / length : AwayFrom(apart);
        bound.direction = {outwards.y, -outwards.x};
        change = (combinedRadius * reach - length) * outwards;
    } else {
        // Nearest one of the cone's sides.
        const float side = std::sqrt(distanceSquared - radiusSquared);
        if (Cross(apart, fromCutOff) > 0.0f) {
            bound.direction =
                Vector2(apart.x * side - apart.y * combinedRadius, apart.x * combinedRadius + apart.y * side) /
                distanceSquared;
        } else {
            bound.direction =
                -Vector2(apart.x * side + apart.y * combinedRadius, -apart.x * combinedRadius + apart.y * side) /
                distanceSquared;
        }
        change = glm::dot(closing, bound.direction) * bound.direction - closing;
    }
    bound.point = velocity + share * change;
    return bound;
}

Vector2 SolveVelocity(const std::vector<VelocityBound>& bounds, float maxSpeed, Vector2 preferred) {
    Vector2 result{0.0f};
    const std::size_t failed = SolveAll(bounds, maxSpeed, preferred, false, result);
    if (failed < bounds.size()) {
        BreakLeast(bounds, failed, maxSpeed, result);
    }
    // Bounds far from the origin cost the speed disc's edge some precision.
    const float speed = glm::length(result);
    return speed > maxSpeed ? result * (maxSpeed / speed) : result;
}

void CrowdSimulator::SetTimeStep(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        throw std::invalid_argument(fmt::format("a crowd's time step must be positive, not {}", seconds));
    }
    m_timeStep = seconds;
}

void CrowdSimulator::SetAgentDefaults(const CrowdAgentSettings& settings) {
    RequireSettings(settings);
    m_defaults = settings;
}

int CrowdSimulator::AddAgent(Vector2 position) {
    return AddAgent(position, m_defaults);
}

int CrowdSimulator::AddAgent(Vector2 position, const CrowdAgentSettings& settings) {
    RequireSettings(settings);
    Agent& agent = m_agents.emplace_back();
    agent.settings = settings;
    agent.position = position;
    return NumAgents() - 1;
}

const CrowdSimulator::Agent& CrowdSimulator::At(int agent) const {
    if (agent < 0 || agent >= NumAgents()) {
        throw std::out_of_range(fmt::format("no crowd agent {} of {}", agent, NumAgents()));
    }
    return m_agents[static_cast<std::size_t>(agent)];
}

CrowdSimulator::Agent& CrowdSimulator::At(int agent) {
    return const_cast<Agent&>(std::as_const(*this).At(agent));
}

Vector2 CrowdSimulator::GetAgentPosition(int agent) const {
    return At(agent).position;
}

Vector2 CrowdSimulator::GetAgentVelocity(int agent) const {
    return At(agent).settings.velocity;
}

Vector2 CrowdSimulator::GetAgentPrefVelocity(int agent) const {
    return At(agent).prefVelocity;
}

void CrowdSimulator::SetAgentPrefVelocity(int agent, Vector2 velocity) {
    At(agent).prefVelocity = velocity;
}

void CrowdSimulator::FindNeighbors(std::size_t self, std::vector<std::size_t>& neighbors) const {
    const Agent& agent = m_agents[self];
    const auto limit = static_cast<std::size_t>(agent.settings.maxNeighbors);
    const float reachSquared = agent.settings.neighborDist * agent.settings.neighborDist;
    const auto distanceOf = [&](std::size_t other) { return LengthSquared(m_agents[other].position - agent.position); };
    neighbors.clear();
    for (std::size_t other = 0; other < m_agents.size() && limit > 0; ++other) {
        const float distance = other == self ? reachSquared : distanceOf(other);
        if (distance >= reachSquared || (neighbors.size() == limit && distance >= distanceOf(neighbors.back()))) {
            continue;
        }
        if (neighbors.size() == limit) {
            neighbors.pop_back();
        }
        const auto place = std::upper_bound(neighbors.begin(), neighbors.end(), distance,
                                            [&](float d, std::size_t n) { return d < distanceOf(n); });
        neighbors.insert(place, other);
    }
}

Vector2 CrowdSimulator::ChooseVelocity(std::size_t self) const {
    const Agent& agent = m_agents[self];
    const CrowdAgentSettings& settings = agent.settings;
    std::vector<VelocityBound> bounds;
    std::vector<std::size_t> neighbors;
    FindNeighbors(self, neighbors);
    for (const std::size_t index : neighbors) {
        const Agent& other = m_agents[index];
        // Two agents on one spot part along x, the earlier to the left.
        const float tie = other.position == agent.position ? 1e-4f * (settings.radius + other.settings.radius) : 0.0f;
        const Vector2 otherPosition = other.position + Vector2(index > self ? tie : -tie, 0.0f);
        bounds.push_back(AvoidanceBound(agent.position, settings.velocity, otherPosition, other.settings.velocity,
                                        settings.radius + other.settings.radius, settings.timeHorizon, m_timeStep,
                                        0.5f));
    }
    return SolveVelocity(bounds, settings.maxSpeed, agent.prefVelocity);
}

void CrowdSimulator::DoStep() {
    for (std::size_t i = 0; i < m_agents.size(); ++i) {
        m_agents[i].newVelocity = ChooseVelocity(i);
    }
    for (Agent& agent : m_agents) {
        agent.settings.velocity = agent.newVelocity;
        agent.position += agent.newVelocity * m_timeStep;
    }
    m_globalTime += m_timeStep;
}

}  // namespace Torvik::Experimental::Harnesses
