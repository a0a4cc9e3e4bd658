export * from "./proseObjects";
