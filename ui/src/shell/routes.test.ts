import { describe, expect, it } from "vitest";
import { routeOf } from "./routes";

describe("routeOf", () => {
  it.each([
    ["/", "planner"],
    ["/index.html", "planner"],
    ["/planner", "planner"],
    ["/planner/dashboard", "dashboard"],
    ["/planner/dashboard/", "dashboard"],
    ["/guide", "guide"],
    ["/no/such/page", "planner"],
  ])("%s shows the %s page", (path, route) => {
    expect(routeOf(path)).toBe(route);
  });
});
