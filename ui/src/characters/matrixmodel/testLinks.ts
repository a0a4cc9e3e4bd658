// A connection for tests: Anne's fear "a1" against Bob's want "b1", a clash
// with no name or notes, changed where a test needs it.

import type { MotivationLink } from "./cmmRecord";

export function testLink(change: Partial<MotivationLink> = {}): MotivationLink {
  return {
    id: "l",
    entries: [
      { char: "Anne", type: "fear", entryId: "a1" },
      { char: "Bob", type: "what", entryId: "b1" },
    ],
    linkType: "clash",
    name: "",
    notes: "",
    isWritten: false,
    ...change,
  };
}
