#pragma once
// Scale frame decoder (filled in by the devices work).
