import { describe, expect, it } from "vitest";
import { containerRegistryJson, movePathInRegistry, normaliseContainerRegistry } from "./containerRegistry";

describe("normaliseContainerRegistry", () => {
  it.each([
    ["a missing file", null, { owners: {}, byPath: {} }],
    ["an array", [1], { owners: {}, byPath: {} }],
    ["missing members", {}, { owners: {}, byPath: {} }],
    ["members of the wrong kind", { owners: [], byPath: "x" }, { owners: {}, byPath: {} }],
    [
      "good entries",
      { owners: { "ns-1": "/h/a.qlmr" }, byPath: { "/h/a.qlmr": { id: "ns-1", from: "ns-1" } } },
      { owners: { "ns-1": "/h/a.qlmr" }, byPath: { "/h/a.qlmr": { id: "ns-1", from: "ns-1" } } },
    ],
    [
      "unsafe namespaces and malformed bindings",
      {
        owners: { "../x": "/h/a.qlmr", ok: 5, "ns-2": "" },
        byPath: {
          "/h/b.qlmr": { id: "a/b", from: "a" },
          "/h/c.qlmr": { id: "ns-3" },
          "/h/d.qlmr": null,
          "/h/e.qlmr": { id: "ns-4", from: "bad/id" },
        },
      },
      { owners: {}, byPath: { "/h/e.qlmr": { id: "ns-4", from: "bad/id" } } },
    ],
    ["an enormous from", { byPath: { "/h/a.qlmr": { id: "ns-1", from: "x".repeat(5000) } } }, { owners: {}, byPath: {} }],
  ])("%s", (_what, file, expected) => {
    expect(containerRegistryJson(normaliseContainerRegistry(file))).toEqual(expected);
  });

  it("keeps an id that names an object member as an ordinary entry", () => {
    const registry = normaliseContainerRegistry(JSON.parse('{"owners":{"__proto__":"/h/a.qlmr","constructor":"/h/b.qlmr"}}'));
    expect(registry.owners.get("__proto__")).toBe("/h/a.qlmr");
    expect(JSON.parse(JSON.stringify(containerRegistryJson(registry))).owners).toEqual(
      JSON.parse('{"__proto__":"/h/a.qlmr","constructor":"/h/b.qlmr"}'),
    );
  });
});

describe("movePathInRegistry", () => {
  it.each([
    [
      "the owned namespace and the binding move",
      "/h/a.qlmr",
      "/h/b.qlmr",
      true,
      { owners: { n1: "/h/b.qlmr", n2: "/h/c.qlmr" }, byPath: { "/h/b.qlmr": { id: "n1", from: "n1" } } },
    ],
    ["an unknown path changes nothing", "/h/x.qlmr", "/h/y.qlmr", false, null],
    ["the same path changes nothing", "/h/a.qlmr", "/h/a.qlmr", false, null],
  ])("%s", (_what, from, to, changed, after) => {
    const registry = normaliseContainerRegistry({
      owners: { n1: "/h/a.qlmr", n2: "/h/c.qlmr" },
      byPath: { "/h/a.qlmr": { id: "n1", from: "n1" } },
    });
    const before = containerRegistryJson(registry);
    expect(movePathInRegistry(registry, from, to)).toBe(changed);
    expect(containerRegistryJson(registry)).toEqual(after ?? before);
  });
});
