// Compiles contract.sol once, so that starting the sandbox need not load the compiler.
const fs = require('node:fs');
const solc = require('solc');

const input = {
  language: 'Solidity',
  sources: { contract: { content: fs.readFileSync(`${__dirname}/contract.sol`, 'utf8') } },
  settings: { evmVersion: 'shanghai', outputSelection: { '*': { '*': ['abi', 'evm.bytecode.object'] } } },
};
const output = JSON.parse(solc.compile(JSON.stringify(input)));
if (output.errors) throw new Error(output.errors.map((error) => error.formattedMessage).join('\n'));

const { abi, evm } = output.contracts.contract.SandboxNft;
fs.writeFileSync(`${__dirname}/generated/contract.json`, JSON.stringify({ abi, bytecode: `0x${evm.bytecode.object}` }));
