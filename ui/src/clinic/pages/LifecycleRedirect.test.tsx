// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it } from "vitest";
import { testRoot } from "../../kit/testing/testRoot";
import { LifecycleRedirect, lifecycleTarget } from "./LifecycleRedirect";

const t = testRoot();

describe("the older Story Dazed addresses", () => {
  it.each([
    { from: "/lifecycle", to: "/quillmere" },
    { from: "/lifecycle/structure", to: "/quillmere/structure" },
    { from: "/lifecycles", to: "/lifecycles" },
  ])("$from stands for $to", ({ from, to }) => {
    expect(lifecycleTarget(from)).toBe(to);
  });

  it("replaces the address in place, leaving no step behind", async () => {
    window.history.replaceState(null, "", "/lifecycle/refining?category=Irony");
    const before = window.history.length;
    await act(async () => t.root.render(<LifecycleRedirect pathname="/lifecycle/refining" search="?category=Irony" />));
    expect(window.location.pathname + window.location.search).toBe("/quillmere/refining?category=Irony");
    expect(window.history.length).toBe(before);
  });
});
