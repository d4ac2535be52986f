#pragma once

// How the battle pauses, resumes and speeds up its entities.
class IPause {
public:
    virtual ~IPause() = default;
    virtual void Pause() = 0;
    virtual void Resume(float speedUpMulti) = 0;
    virtual void SpeedUp(float speedUpMulti) = 0;
};
