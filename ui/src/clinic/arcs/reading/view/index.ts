// The Arcs panel's reading views.

export * from "./readingViews";
