import { describe, expect, it } from "vitest";
import { leaveStartRoute } from "./startRoute";

describe("the start address", () => {
  it.each([
    ["/", "", "/planner"],
    ["/", "?file=a", "/planner?file=a"],
    ["/planner", "", null],
    ["/index.html", "", "/planner"],
    ["/index.htm", "", null],
    ["/clinic", "", null],
  ])("%s%s goes on to %s", (pathname, search, replaced) => {
    const calls: unknown[][] = [];
    const moved = leaveStartRoute({ replaceState: (...args: unknown[]) => void calls.push(args) }, { pathname, search });
    expect(moved).toBe(replaced !== null);
    expect(calls).toEqual(replaced === null ? [] : [[null, "", replaced]]);
  });
});
