// The two small PNG chunk packages ship without types.

declare module "png-chunks-extract" {
  function extract(data: Uint8Array): { name: string; data: Uint8Array }[];
  export default extract;
}

declare module "png-chunks-encode" {
  function encode(chunks: readonly { name: string; data: Uint8Array }[]): Uint8Array;
  export default encode;
}
