#pragma once
// Qt implementations of the core's prompt and progress interfaces.
