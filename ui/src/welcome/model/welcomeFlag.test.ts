import { describe, expect, it } from "vitest";
import { welcomeAfter, welcomeAtMount, type WelcomeFacts } from "./welcomeFlag";

const none: WelcomeFacts = { ready: false, loading: false, namespace: "", currentPath: null };
const novel: WelcomeFacts = { ready: true, loading: false, namespace: "ns-novel", currentPath: "/u/Novel.qlmr" };

describe("the Welcome flag at the planner's mount", () => {
  it.each([
    ["a launch, where nothing is open yet", { projectClosed: false, projectReady: false }, true],
    ["back from a library page with the project open", { projectClosed: false, projectReady: true }, false],
    ["back from a library page after Close Project", { projectClosed: true, projectReady: false }, true],
    ["a project held beside a closed mark left behind", { projectClosed: true, projectReady: true }, true],
  ])("%s", (_case, mount, shown) => {
    expect(welcomeAtMount(mount)).toBe(shown);
  });
});

describe("the Welcome flag as the session changes", () => {
  it.each([
    ["a project opens", true, none, novel, false],
    ["a new project starts (no path)", true, none, { ...novel, namespace: "b-1", currentPath: null }, false],
    ["Close Project", false, novel, none, true],
    ["another file opens over the first", true, novel, { ...novel, namespace: "ns-other", currentPath: "/u/Other.qlmr" }, false],
    ["the same file is opened again", true, { ...novel, loading: true }, novel, false],
    ["an edit of the open project leaves a shown screen alone", true, novel, { ...novel }, true],
    ["an edit leaves the board shown", false, novel, { ...novel }, false],
    ["a file that failed to open leaves the screen", true, { ...none, loading: true }, none, true],
  ])("%s", (_case, shown, before, after, next) => {
    expect(welcomeAfter(shown, before, after)).toBe(next);
  });
});
