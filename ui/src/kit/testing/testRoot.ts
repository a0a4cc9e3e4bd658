// A React root in a fresh element of the document for every test of a
// component file, unmounted and removed after each test.

import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach } from "vitest";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

/** The current test's root and the element it draws into. */
export interface TestRoot {
  readonly root: Root;
  readonly host: HTMLDivElement;
}

/** Registers the set-up and clean-up of a root per test; call once at the top of a test file. */
export function testRoot(beforeEachTest?: () => void): TestRoot {
  let host: HTMLDivElement | null = null;
  let root: Root | null = null;
  beforeEach(() => {
    beforeEachTest?.();
    host = document.createElement("div");
    document.body.appendChild(host);
    root = createRoot(host);
  });
  afterEach(() => {
    const r = root;
    if (r) act(() => r.unmount());
    host?.remove();
    root = null;
    host = null;
  });
  return {
    get root() {
      if (!root) throw new Error("the root exists only inside a test");
      return root;
    },
    get host() {
      if (!host) throw new Error("the host exists only inside a test");
      return host;
    },
  };
}
