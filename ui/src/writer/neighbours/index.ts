// The beats before and after the open one, shown at the sides of the Beat
// Writer: model/ what a peek carries and how it reads; view/ the peeks.

export * from "./model";
