#pragma once
// The services layer's state lives for the process. Tests start a new "process" here: every
// class-wide value of the layer back to its start.
namespace Orvantis {
void resetProcessState();
}
