#pragma once
// "Particles/crashParticle": the sparks of a crash, a short burst each time the run plays it.
void registerCrashParticle();
