// The review of untagged mentions a scan found, before they are tagged:
// its findings and texts here, the dialog in view/.

export * from "./model";
