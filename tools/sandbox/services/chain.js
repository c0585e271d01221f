// An EVM node on chain 137 with the NFT contract, a few minted NFTs, their metadata and their pictures.
const { Interface } = require('ethers');
const ganache = require('ganache');
const { abi, bytecode } = require('../generated/contract.json');
const { PLAYER_ADDRESS } = require('../support/player');
const { paintPortrait } = require('../support/portrait');
const { forward, json } = require('../support/site');

const ENDPOINT_COUNT = 6;
const NFTS = [
  { id: '7', name: 'Maple', background: 0x3d9bf5, fur: 0xff9142, ears: 'pointed' },
  { id: '21', name: 'Biscuit', background: 0x43c463, fur: 0xb97d4b, ears: 'round' },
  { id: '108', name: 'Clover', background: 0x9b6bf2, fur: 0xe9e4f5, ears: 'long' },
];

// Publishes an NFT's picture and metadata, and gives its token URI.
function publish(site, nft) {
  let picture;
  const image = site.route(`/nft/${nft.id}.png`, () => ({ body: (picture ??= paintPortrait(nft)) }));
  const attributes = [{ trait_type: 'Ears', value: nft.ears }, { trait_type: 'Generation', value: 1 }];
  return site.route(`/nft/${nft.id}.json`, () => json({ name: nft.name, description: 'A loyal customer.', image, attributes }));
}

async function deploy(provider) {
  const [from] = await provider.request({ method: 'eth_accounts' });
  const send = (fields) => provider.request({ method: 'eth_sendTransaction', params: [{ from, gas: '0x500000', ...fields }] });
  const receipt = await provider.request({ method: 'eth_getTransactionReceipt', params: [await send({ data: bytecode })] });
  const address = receipt.contractAddress;
  const mint = (owner, id, uri, dob = 0) =>
    send({ to: address, data: new Interface(abi).encodeFunctionData('mint', [owner, id, uri, dob]) });
  return { address, mint };
}

module.exports = async ({ site, journal }) => {
  const node = ganache.server({ chain: { chainId: 137 }, wallet: { totalAccounts: 1 }, logging: { quiet: true } });
  await node.listen(0, '127.0.0.1');
  const { address, mint } = await deploy(node.provider);
  for (const nft of NFTS) await mint(PLAYER_ADDRESS, nft.id, publish(site, nft));

  const functions = new Interface(abi);
  const rpcUrls = Array.from({ length: ENDPOINT_COUNT }, (_, endpoint) => site.route(`/chain/${endpoint}`, (request) => {
    const selector = JSON.parse(request.body).params[0].data.slice(0, 10);
    journal.note('chain', { endpoint, method: functions.getFunction(selector)?.name });
    return forward(`http://127.0.0.1:${node.address().port}`, request);
  }));
  return { config: { rpcUrls, nftContract: address }, controls: { mint } };
};
