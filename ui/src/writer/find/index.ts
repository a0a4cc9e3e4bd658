// Find and replace inside the Beat Writer: the marks (model/) and the bar (view/).

export * from "./model";
