// The scene details header's pure parts: what an "add…" field offers, and
// what the prose mentions that the scene does not carry yet.

export * from "./chipChoices";
export * from "./mentions";
export * from "./storyTime";
