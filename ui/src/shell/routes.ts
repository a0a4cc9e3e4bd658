/** The pages of the interface, by the route each window opens. */
export type Route = "planner" | "dashboard" | "guide";

/** The page for a location path; unknown paths show the planner. */
export function routeOf(pathname: string): Route {
  const path = pathname.replace(/\/+$/, "");
  if (path === "/planner/dashboard") return "dashboard";
  if (path === "/guide") return "guide";
  return "planner";
}
